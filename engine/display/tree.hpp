#pragma once

#include <deque>

#include "engine/display/node.hpp"

namespace engine {

// Owns the display tree and checks handles against it. A handle names a slot and a serial; serials are never given
// out twice in a process, so a handle to something removed finds nothing even once its slot holds something new, and
// nor does one kept from an earlier engine.
class Tree {
 public:
  Tree();
  ~Tree();
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;

  Node& root() const { return *root_; }  // Holds the stage and, above it, the overlay.
  Group stage() const;
  Group overlay() const;  // What belongs to the device rather than the app: alerts, adverts.

  Node* find(std::uint32_t slot, std::uint32_t serial) const {
    return slot < slots_.size() && slots_[slot].serial == serial ? slots_[slot].node : nullptr;
  }

  // On top of the parent. Null when the parent has gone.
  Node* create(NodeKind kind, Group parent);
  // Re-parents and raises; 0 is the bottom. A child cannot go into itself or into what it holds.
  void insert(Node& parent, int index, Node& child);
  // Takes the node and everything in it, and what depends on them, off the tree. The memory stays until `sweep`.
  void remove(Node& node);
  void removeAll();  // What the app put on the stage and the overlay.

  // Frees what was removed, running widgets' destructors. Only between events, when no listener is running.
  void sweep();

  int objectCount() const { return static_cast<int>(slots_.size() - freeSlots_.size()); }

  // A place of its own for what a stale handle's call keeps, freed with the next sweep.
  std::shared_ptr<void>& stray() { return strays_.emplace_back(); }

 private:
  struct Slot {
    std::uint32_t serial = 0;
    Node* node = nullptr;
  };

  std::unique_ptr<Node> allocate(NodeKind kind);
  Node& attach(Node& parent, std::unique_ptr<Node> child);
  static std::unique_ptr<Node> detach(Node& node);
  void retire(Node& node, std::vector<Object>& dependants);

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::unique_ptr<Node> root_;
  Node* stage_ = nullptr;
  Node* overlay_ = nullptr;
  std::vector<std::unique_ptr<Node>> removed_;
  std::deque<std::shared_ptr<void>> strays_;
};

}  // namespace engine
