/*
 * Works out the boxes and transforms of the node tree. A group's box unites its children's boxes,
 * each carried through that child's `toParent`, which may itself need a box for the anchor, so the
 * work recurses downwards. Groups cache the result, and `moved` and `reshaped` clear those caches
 * upwards.
 */
#include "engine/display/node.hpp"

#include <cmath>

namespace engine {

Node::~Node() {
  // Left to themselves, members would go in reverse order of declaration, the widget before the
  // children.
  children.clear();
  widget.reset();
}

std::optional<Bounds> Node::box() const {
  switch (kind) {
    case NodeKind::Emitter: return std::nullopt;
    case NodeKind::Group:
      // A clipped group never fills its cache, so forgetting from beneath stops here. That is
      // right, as its box does not depend on its children.
      if (isClipped) return Bounds::around({}, size);
      if (!isBoxCached_) {
        cachedBox_ = childrenBox();
        isBoxCached_ = true;
      }
      return cachedBox_;
    case NodeKind::Line: {
      Bounds way{};
      for (const Vec2 point : points) way = way.united({point.x, point.y, point.x, point.y});
      return way;
    }
    default: return Bounds::around({}, size);
  }
}

std::optional<Bounds> Node::childrenBox() const {
  std::optional<Bounds> united;
  for (const auto& child : children) {
    if (child->isFloating) continue;
    const std::optional<Bounds> inner = child->box();
    if (!inner) continue;
    const Bounds outer = child->toParent()(*inner);
    united = united ? united->united(outer) : outer;
  }
  return united;
}

Vec2 Node::anchorOffset() const {
  switch (kind) {
    case NodeKind::Line:
    case NodeKind::Emitter: return {};
    case NodeKind::Group: {
      if (!anchorChildren) return {};
      const std::optional<Bounds> inner = box();
      if (!inner) return {};
      // With a box from x = 20 to 120 and anchor.x 0.5 this gives -70, which brings the middle of
      // the box onto the group's position.
      return -Vec2{inner->xMin + anchor.x * inner->width(), inner->yMin + anchor.y * inner->height()};
    }
    default: return {(0.5 - anchor.x) * size.x, (0.5 - anchor.y) * size.y};
  }
}

Transform Node::toParent() const {
  Transform t{scale.x, 0, 0, scale.y, position.x, position.y};
  if (rotation != 0) {
    const double turn = radians(rotation), cosine = std::cos(turn), sine = std::sin(turn);
    t = {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
  }
  const Vec2 offset = anchorOffset();
  // The offset is in the node's own coordinates, so it is scaled and turned before it is added: at
  // scale 2 without rotation, an offset of 50 shifts by 100.
  t.tx += t.a * offset.x + t.c * offset.y;
  t.ty += t.b * offset.x + t.d * offset.y;
  return t;
}

Transform Node::toStage() const {
  Transform t = toParent();
  for (const Node* above = parent; above; above = above->parent) t = above->toParent() * t;
  return t;
}

// A group keeps its box until something beneath it moves or reshapes. Forgetting stops at the first group that has
// forgotten already: working a box out fills in every box beneath it, so that group's ancestors have forgotten too.
void Node::moved() const {
  // Starts at the parent, because placement leaves a node's box in its own coordinates unchanged.
  for (Node* group = parent; group && group->isBoxCached_; group = group->parent) group->isBoxCached_ = false;
}

void Node::reshaped() const {
  ++revision;
  isBoxCached_ = false;
  moved();
}

}  // namespace engine
