/*
 * Turns group handles into nodes of the running engine's tree. Creation, insertion and removal are
 * left to the tree, while child lists are read and flags set on the node itself. Readers look the
 * group up with `node()`, so a stale group simply seems empty; setters use `nodeToChange()`, which
 * also notes the stale call.
 */
#include "engine/display/group.hpp"

#include "engine/engine.hpp"

namespace engine {

void Group::insertAt(int index, Object child) const {
  Node* inserted = child.nodeToChange();
  if (!inserted) return;
  // Looked up with `node()`, so a vanished group is not counted as a stale call, though a stale
  // child is.
  Node* group = node();
  if (!group) {
    child.remove();
    return;
  }
  Engine::running().tree.insert(*group, index, *inserted);
}

int Group::numChildren() const {
  const Node* group = node();
  return group ? static_cast<int>(group->children.size()) : 0;
}

Object Group::child(int index) const {
  const Node* group = node();
  if (!group || index < 0 || index >= static_cast<int>(group->children.size())) return {};
  return Object(*group->children[static_cast<std::size_t>(index)]);
}

std::vector<Object> Group::children() const {
  std::vector<Object> copies;
  if (const Node* group = node()) {
    copies.reserve(group->children.size());
    for (const auto& child : group->children) copies.emplace_back(*child);
  }
  return copies;
}

void Group::removeChildren() const {
  // Walks a copy of handles, so removals cannot disturb the loop.
  for (const Object& child : children()) child.remove();
}

void Group::setAnchorChildren(bool isAnchored) const {
  if (Node* group = nodeToChange()) {
    group->anchorChildren = isAnchored;
    group->moved();
  }
}

void Group::setClip(Vec2 size) const {
  if (Node* group = nodeToChange()) {
    // From here on `box()` answers with `size` and no longer asks the children, so the cached box
    // must go.
    group->isClipped = true;
    group->size = size;
    group->reshaped();
  }
}

Group stage() { return Engine::running().tree.stage(); }
Bounds screenBounds() { return Engine::running().screenBounds; }
Bounds contentArea() { return Engine::running().contentArea; }

Group newGroup(Group parent) {
  const Node* made = Engine::running().tree.create(NodeKind::Group, parent);
  return made ? Group(*made) : Group();
}

Group newAnchoredGroup(Group parent) {
  Group group = newGroup(parent);
  group.setAnchorChildren(true);
  return group;
}

Group asGroup(Object object) {
  const Node* found = object.node();
  return found && found->kind == NodeKind::Group ? Group(*found) : Group();
}

}  // namespace engine
