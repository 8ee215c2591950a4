#pragma once

#include <vector>

#include "engine/display/object.hpp"

namespace engine {

class Group : public Chainable<Group> {
 public:
  using Chainable::Chainable;

  // Re-parents and raises the child, which keeps its local coordinates, and hands it back. A child given to a group
  // that has gone is removed, as it would have been a moment earlier.
  template <class Handle>
  Handle insert(Handle child) const {
    insertAt(numChildren(), child);
    return child;
  }
  void insertAt(int index, Object child) const;  // 0 is the bottom.

  int numChildren() const;
  Object child(int index) const;
  std::vector<Object> children() const;  // A copy, bottom first.
  void removeChildren() const;

  // With anchored children the group places its children's box by its anchor, as a picture would be.
  void setAnchorChildren(bool isAnchored) const;

  // Shows, and lets be touched, only what lies in a box of this size around the origin. It is the group's size too.
  void setClip(Vec2 size) const;
};

// The top of the tree, above all scenes. What truly belongs to no scene names it as its parent.
Group stage();

// The whole visible screen in content units, letterbox margins included, and the content area inside it.
Bounds screenBounds();
Bounds contentArea();

// A new group at the top of its parent. The parent is always named: `stage()` for what belongs to no scene.
Group newGroup(Group parent);
Group newAnchoredGroup(Group parent);

// The same object as a group; empty when it is none.
Group asGroup(Object object);

}  // namespace engine
