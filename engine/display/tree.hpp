#pragma once

#include "engine/display/node.hpp"

namespace engine {

// Owns the display tree and checks handles against it.
class Tree {
 public:
  Tree();
  ~Tree();

  Node& root() const { return *root_; }  // Holds the stage and, above it, the overlay.
  Group stage() const { return stage_; }
  Group overlay() const { return overlay_; }  // What belongs to the device rather than the app: alerts, adverts.

  Node* find(std::uint32_t slot, std::uint32_t serial) const {
    return slot < slots_.size() && slots_[slot].serial == serial ? slots_[slot].node : nullptr;
  }

  // Null when the parent has gone.
  Node* create(NodeKind kind, Group parent);
  void insert(Node& parent, int index, Node& child);
  void remove(Node& node);

  // Frees what was removed. Only between events, when no listener is running.
  void sweep();

  int objectCount() const { return static_cast<int>(slots_.size() - freeSlots_.size()); }

 private:
  struct Slot {
    std::uint32_t serial = 0;
    Node* node = nullptr;
  };

  std::unique_ptr<Node> allocate(NodeKind kind);
  static std::unique_ptr<Node> detach(Node& node);
  void retire(Node& node, std::vector<Object>& dependants);

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::unique_ptr<Node> root_;
  std::vector<std::unique_ptr<Node>> removed_;
  Group stage_;
  Group overlay_;
};

}  // namespace engine
