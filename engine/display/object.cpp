/*
 * Carries out the calls made on handles. A handle holds only a slot and a serial, and each call
 * looks its node up afresh in the running engine's tree. Getters go through `node()` and setters
 * through `nodeToChange()`; setters of placement share `place`, which also makes the groups above
 * forget their boxes. Changes of order and removal are passed to the tree.
 */
#include "engine/display/object.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/display/group.hpp"
#include "engine/display/widget.hpp"
#include "engine/engine.hpp"

namespace engine {
namespace {

// What a getter gives: the node's field, or the fallback through a stale handle.
template <class Value>
Value read(const Object& object, Value Node::*field, Value fallback = {}) {
  const Node* found = object.node();
  return found ? found->*field : fallback;
}

// What a setter of placement does: the field, then word to whoever keeps boxes of the tree.
template <class Value>
void place(const Object& object, Value Node::*field, Value value) {
  if (Node* found = object.nodeToChange()) {
    found->*field = value;
    // `moved` is enough: position, scale, rotation and anchor change how the box lies in the
    // parent, not the box itself.
    found->moved();
  }
}

}  // namespace

Object::Object(const Node& node) : slot_(node.slot), serial_(node.serial) {}

Node* Object::node() const {
  // Serial 0 belongs to a handle that was never given an object. The engine is asked for second,
  // so a handle kept past its engine reads as stale.
  if (serial_ == 0 || !Engine::isRunning()) return nullptr;
  return Engine::running().tree.find(slot_, serial_);
}

Node* Object::nodeToChange() const {
  Node* found = node();
  // A default handle passes unnoticed; only one that once had an object is counted.
  if (!found && serial_ != 0) detail::noteStaleCall();
  return found;
}

void Object::remove() const {
  // Looked up with `node()`, so removing something twice does nothing and is not counted.
  if (Node* found = node()) Engine::running().tree.remove(*found);
}

void Object::removeWith(Object owner) const {
  Node* keeper = owner.nodeToChange();
  if (!keeper || !nodeToChange()) return;
  // Calling this twice lists the object twice; `keepFrom` erases every match.
  keeper->dependants.push_back(*this);
}

void Object::keepFrom(Object owner) const {
  if (Node* keeper = owner.node()) std::erase(keeper->dependants, *this);
}

Vec2 Object::position() const { return read(*this, &Node::position); }

void Object::setX(double x) const { setPosition({x, y()}); }
void Object::setY(double y) const { setPosition({x(), y}); }

void Object::setPosition(Vec2 position) const { place(*this, &Node::position, position); }

Vec2 Object::scale() const { return read(*this, &Node::scale); }

void Object::setScale(double x, double y) const { place(*this, &Node::scale, {x, y}); }

double Object::rotation() const { return read(*this, &Node::rotation); }

void Object::setRotation(double degrees) const { place(*this, &Node::rotation, degrees); }

Vec2 Object::anchor() const { return read(*this, &Node::anchor); }

void Object::setAnchor(double x, double y) const { place(*this, &Node::anchor, {x, y}); }

Vec2 Object::size() const {
  const Node* found = node();
  if (!found) return {};
  const std::optional<Bounds> box = found->box();
  // An emitter or an empty group has no box and so measures zero.
  return box ? box->size() : Vec2{};
}

Vec2 Object::scaledSize() const {
  const Vec2 unscaled = size(), factors = scale();
  // A mirrored object still has a positive size: 50 wide at an x scale of -2 gives 100.
  return {unscaled.x * std::abs(factors.x), unscaled.y * std::abs(factors.y)};
}

void Object::setSize(double width, double height) const {
  Node* found = nodeToChange();
  if (!found) return;
  switch (found->kind) {
    case NodeKind::Group:
    case NodeKind::Text:
    case NodeKind::Line:
    case NodeKind::Emitter: return;
    case NodeKind::Polygon:
      // The outline stretches with its box, which stays centred on the origin.
      for (Vec2& point : found->points) {
        // Uses the old size, so it must run before `size` is overwritten: from width 100 to 150, a
        // point at -50 goes to -75. An outline with no extent along an axis is set to 0 there,
        // which avoids dividing by zero.
        point.x = found->size.x != 0 ? point.x * width / found->size.x : 0;
        point.y = found->size.y != 0 ? point.y * height / found->size.y : 0;
      }
      break;
    default: break;
  }
  found->size = {width, height};
  found->reshaped();
}

void Object::setFloating(bool isFloating) const { place(*this, &Node::isFloating, isFloating); }

Bounds Object::contentBounds() const {
  const Node* found = node();
  if (!found) return {};
  const Transform toStage = found->toStage();
  if (const std::optional<Bounds> box = found->box()) return toStage(*box);
  // Without a box the answer is a point: where the object's origin lands on the stage.
  const Vec2 origin = toStage(Vec2{});
  return {origin.x, origin.y, origin.x, origin.y};
}

Vec2 Object::localToContent(Vec2 local) const {
  const Node* found = node();
  return found ? found->toStage()(local) : Vec2{};
}

Vec2 Object::contentToLocal(Vec2 content) const {
  const Node* found = node();
  return found ? found->toStage().inverse()(content) : Vec2{};
}

double Object::alpha() const { return read(*this, &Node::alpha); }

void Object::setAlpha(double alpha) const {
  // Out-of-range values are clamped, so 1.3 becomes 1. No box depends on alpha, so nothing needs
  // to be forgotten.
  if (Node* found = nodeToChange()) found->alpha = std::clamp(alpha, 0.0, 1.0);
}

bool Object::isVisible() const { return read(*this, &Node::isVisible); }

void Object::setVisible(bool isVisible) const {
  if (Node* found = nodeToChange()) found->isVisible = isVisible;
}

Color Object::fillColor() const { return read(*this, &Node::fillColor, Color{0, 0, 0, 0}); }

void Object::setFillColor(const Color& color) const {
  Node* found = nodeToChange();
  if (!found) return;
  // Stored on a group too, so `fillColor()` gives back the colour last set on it.
  found->fillColor = color;
  if (found->kind != NodeKind::Group) return;
  // A widget colours its own parts; a plain group hands the colour down, and nested groups do the
  // same in turn.
  if (found->widget) {
    found->widget->applyFillColor(color);
    return;
  }
  for (const Object& child : Group(*found).children()) child.setFillColor(color);
}

Group Object::parent() const {
  const Node* found = node();
  // Looks two levels up, so the topmost node is never handed out as a parent.
  if (!found || !found->parent || !found->parent->parent) return {};  // The stage and the overlay have none.
  return Group(*found->parent);
}

void Object::toFront() const {
  Node* found = nodeToChange();
  if (found && found->parent) {
    // The count still includes this object: as one of three children it passes index 3.
    Engine::running().tree.insert(*found->parent, static_cast<int>(found->parent->children.size()), *found);
  }
}

void Object::toBack() const {
  Node* found = nodeToChange();
  if (found && found->parent) Engine::running().tree.insert(*found->parent, 0, *found);
}

std::shared_ptr<void>& Object::extraSlot(const void* key) const {
  Node* found = nodeToChange();
  if (!found) {
    // What a stale handle writes goes to a record no other call sees, freed with what the event removed.
    if (Engine::isRunning()) return Engine::running().tree.stray();
    // A deque keeps references to earlier entries valid when it grows at the end, so records
    // handed out before stay usable.
    static std::deque<std::shared_ptr<void>> strays;  // A handle kept past its engine: seldom, and small.
    return strays.emplace_back();
  }
  // The key is the address of a static that `extra` has once per record type, so each type finds
  // its own slot.
  for (auto& [owner, slot] : found->extras) {
    if (owner == key) return slot;
  }
  // This reference lasts only until the vector grows. `extra` returns the record behind it, which
  // stays where it is.
  return found->extras.emplace_back(key, nullptr).second;
}

// Copies of one handle give equal tags, since the tag is the serial.
Tag::Tag(const Object& object) : value_(object.serial_) {}

namespace detail {

void noteStaleCall() {
#ifndef NDEBUG
  if (Engine::isRunning()) Engine::running().noteStaleCall();
#endif
}

}  // namespace detail

}  // namespace engine
