/*
 * Turns a touch or wheel turn at a point into an ordered list of objects and calls their listeners
 * until one consumes it. The hit test walks the tree from the top, carrying the transform to the
 * stage. Touches also pass through fingers_, which keeps a finger's start, last position and focus
 * while it is down; a focus takes the place of the hit test. The wheel ignores focus.
 */
#include "engine/input/input.hpp"

#include <algorithm>

#include "engine/display/node.hpp"

namespace engine {

namespace {

// A node that fails here also hides its children, since collect returns before reaching them.
bool isShownToTouch(const Node& node) {
  return node.isTouchable && ((node.isVisible && node.alpha > 0) || node.isHitTestable);
}

bool lies(const Transform& toStage, const Bounds& box, Vec2 position) {
  // The point is brought into the box's own coordinates, so a rotated or scaled box needs no
  // special case.
  return box.contains(toStage.inverse()(position));
}

// Inside the round outline that fills the box.
bool liesInsideRound(const Transform& toStage, const Bounds& box, Vec2 position) {
  const Vec2 local = toStage.inverse()(position);
  const Vec2 middle = box.center();
  // Scaled so that the outline is at distance 1: in a box of 100 by 50, (30, 15) from the middle
  // gives 0.36 + 0.36 and is inside, while the corner gives 2 and is not.
  const double across = (local.x - middle.x) / (box.width() / 2), down = (local.y - middle.y) / (box.height() / 2);
  return across * across + down * down <= 1;
}

void collect(const Node& node, const Transform& toStage, Vec2 position, std::vector<Object>& targets) {
  if (!isShownToTouch(node)) return;
  const Transform own = toStage * node.toParent();
  if (node.kind == NodeKind::Group) {
    // Through its children only; a clipped group also keeps out what lies beyond its clip.
    if (node.isClipped && !lies(own, Bounds::around({}, node.size), position)) return;
    // Later children lie on top, so they are asked first.
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
      collect(**child, own, position, targets);
    }
    return;
  }
  const std::optional<Bounds> box = node.box();
  if (!box || !lies(own, *box, position)) return;
  if (node.kind == NodeKind::Circle && node.isHitInsideOutline && !liesInsideRound(own, *box, position)) return;
  for (const Node* listener = &node; listener; listener = listener->parent) {
    if (listener->touchListeners.empty()) continue;
    const Object target(*listener);
    // An ancestor shared by several hit leaves keeps its first place: a listening group holding A
    // over B gives A, the group, then B.
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(target);
  }
}

}  // namespace

std::vector<Object> Input::hitList(const Node& root, Vec2 position) {
  std::vector<Object> targets;
  collect(root, {}, position, targets);
  return targets;
}

void Input::deliver(const std::vector<Object>& targets, TouchEvent event) {
  for (const Object& target : targets) {
    const Node* node = target.node();
    if (!node) continue;  // Removed by an earlier listener of this event.
    event.target = target;
    // A copy, so that listeners may be added or removed while it runs.
    for (const auto& listener : std::vector(node->touchListeners)) {
      if ((*listener)(event)) return;
      if (!target) break;
    }
  }
}

void Input::touch(const Node& root, TouchPhase phase, Vec2 position, int id) {
  auto finger = fingers_.find(id);
  if (phase == TouchPhase::Began) {
    if (finger == fingers_.end() && !isMultitouch && !fingers_.empty()) return;  // Beside the first finger.
    // A second "began" for a finger that is still down gives it a new start and drops its focus.
    finger = fingers_.insert_or_assign(id, Finger{.start = position}).first;
  } else if (finger == fingers_.end() && !isMultitouch && !fingers_.empty()) {
    // A finger turned away at its "began" is not in fingers_, so its later phases stop here while
    // another is down.
    return;
  }

  // "Moved" or "ended" without a "began" still comes through, from where it is.
  Finger current = finger != fingers_.end() ? finger->second : Finger{.start = position};
  current.position = position;
  if (finger != fingers_.end()) finger->second.position = position;
  if (finger != fingers_.end() && (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)) {
    // Gone before the listeners run; the copy in current still has the start and focus they need.
    fingers_.erase(finger);
  }

  // The list is fixed before the first listener runs; each phase finds its objects afresh unless one has the focus.
  const Object focus = focusOfAll_ ? focusOfAll_ : current.focus;
  const TouchEvent event{.phase = phase, .position = position, .start = current.start, .id = id};
  deliver(focus ? std::vector{focus} : hitList(root, position), event);
}

void Input::cancelTouches(const Node& root) {
  // Loops over a copy, because touch erases each cancelled finger from fingers_.
  for (const auto& [id, finger] : std::map(fingers_)) touch(root, TouchPhase::Cancelled, finger.position, id);
}

void Input::wheel(const Node& root, Vec2 position, double lines) {
  const WheelEvent event{.position = position, .lines = lines};
  // The list holds only objects with touch listeners, so a wheel listener on any other object is
  // not called.
  for (const Object& target : hitList(root, position)) {
    if (wheelListeners.untilOf(target, [&](const auto& listener) { return listener(event); })) return;
  }
}

void Input::takeFocus(Object object, std::optional<int> finger) {
  // Without a finger the object gets every touch, ahead of any single finger's focus, until it is
  // released or replaced.
  if (!finger) {
    focusOfAll_ = object;
    return;
  }
  const auto down = fingers_.find(*finger);
  // Ignored for a finger that is not down; otherwise the focus ends with the finger.
  if (down != fingers_.end()) down->second.focus = object;
}

void Input::releaseFocus(Object object) {
  if (focusOfAll_ == object) focusOfAll_ = {};
  for (auto& [id, finger] : fingers_) {
    if (finger.focus == object) finger.focus = {};
  }
}

}  // namespace engine
