/*
 * Keeps the display nodes under one root, with a table of slots that handles are looked up in. A
 * node gets its slot when allocated and keeps it while it moves between parents. Removing it
 * clears the slot at once but parks the memory in removed_ until the sweep.
 */
#include "engine/display/tree.hpp"

#include <algorithm>

#include "engine/display/group.hpp"

namespace engine {

namespace {
std::uint32_t lastSerial = 0;
}

// allocate uses slots_ and freeSlots_, which are declared before root_ and so already exist here.
Tree::Tree() : root_(allocate(NodeKind::Group)) {
  stage_ = &attach(*root_, allocate(NodeKind::Group));
  overlay_ = &attach(*root_, allocate(NodeKind::Group));
}

Tree::~Tree() {
  // Widgets' destructors may still reach for handles while the nodes go.
  removeAll();
  sweep();
}

Group Tree::stage() const { return Group(*stage_); }
Group Tree::overlay() const { return Group(*overlay_); }

std::unique_ptr<Node> Tree::allocate(NodeKind kind) {
  auto node = std::make_unique<Node>();
  node->kind = kind;
  node->serial = ++lastSerial;
  if (freeSlots_.empty()) {
    node->slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    node->slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  slots_[node->slot] = {node->serial, node.get()};
  return node;
}

Node& Tree::attach(Node& parent, std::unique_ptr<Node> child) {
  child->parent = &parent;
  Node& attached = *parent.children.emplace_back(std::move(child));
  attached.moved();
  return attached;
}

std::unique_ptr<Node> Tree::detach(Node& node) {
  Node* parent = node.parent;
  node.moved();
  auto& siblings = parent->children;
  const auto place =
      std::find_if(siblings.begin(), siblings.end(), [&](const auto& sibling) { return sibling.get() == &node; });
  // Ownership leaves the vector first, or erase would destroy the node.
  std::unique_ptr<Node> owned = std::move(*place);
  siblings.erase(place);
  node.parent = nullptr;
  return owned;
}

Node* Tree::create(NodeKind kind, Group parent) {
  Node* above = parent.node();
  if (!above) return nullptr;
  return &attach(*above, allocate(kind));
}

void Tree::insert(Node& parent, int index, Node& child) {
  if (!child.parent) return;  // The root.
  // Starts at the parent itself; without this check a node could end up owning itself.
  for (const Node* above = &parent; above; above = above->parent) {
    if (above == &child) return;
  }
  std::unique_ptr<Node> owned = detach(child);
  // Counted after the detach, so the index is a place among the others: moving A to 1 in A, B, C
  // leaves B, C, appends A and rotates to B, A, C.
  const int count = static_cast<int>(parent.children.size());
  attach(parent, std::move(owned));
  std::rotate(parent.children.begin() + std::clamp(index, 0, count), parent.children.end() - 1, parent.children.end());
}

void Tree::remove(Node& node) {
  if (&node == root_.get() || &node == stage_ || &node == overlay_ || !node.parent) return;
  std::vector<Object> dependants;
  removed_.push_back(detach(node));
  retire(node, dependants);
  for (const Object& dependant : dependants) {
    // A dependant listed twice, or inside what was just removed, finds no node here and is
    // skipped.
    if (Node* found = dependant.node()) remove(*found);
  }
}

void Tree::removeAll() {
  for (Node* layer : {stage_, overlay_}) {
    while (!layer->children.empty()) remove(*layer->children.back());
  }
}

void Tree::retire(Node& node, std::vector<Object>& dependants) {
  slots_[node.slot] = {};
  freeSlots_.push_back(node.slot);
  dependants.insert(dependants.end(), node.dependants.begin(), node.dependants.end());
  for (const auto& child : node.children) retire(*child, dependants);
}

void Tree::sweep() {
  // A destructor may remove more, so this goes on until nothing is left.
  while (!removed_.empty()) {
    // Moved out first, so that a destructor's removals go into removed_ and not into the batch
    // being destroyed.
    auto batch = std::move(removed_);
    removed_.clear();
    batch.clear();
  }
  strays_.clear();
}

}  // namespace engine
