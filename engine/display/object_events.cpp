// What an object answers to: touches, and the deferred work that dies with it.
#include "engine/display/object.hpp"
#include "engine/engine.hpp"
#include "engine/input/events.hpp"

namespace engine {

void Object::onTouch(TouchListener listener) const {
  // Held by shared pointer, so a call in progress can keep its listener alive after the list has
  // dropped it.
  if (Node* found = nodeToChange())
    found->touchListeners.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

// A turn of the wheel is kept from what lies below too, as a finger is.
void Object::swallowTouches() const {
  onTouch([](const TouchEvent&) { return kConsume; });
  onWheel(*this, [](const WheelEvent&) { return kConsume; });
}

void Object::removeTouchListeners() const {
  if (Node* found = nodeToChange()) found->touchListeners.clear();
}

bool Object::hasTouchListener() const {
  const Node* found = node();
  return found && !found->touchListeners.empty();
}

bool Object::callFirstTouchListener(TouchEvent event) const {
  const Node* found = node();
  if (!found || found->touchListeners.empty()) return false;
  const std::shared_ptr<TouchListener> first = found->touchListeners.front();  // It may remove itself.
  // The event was passed by value, so setting the target does not touch the caller's copy.
  event.target = *this;
  return (*first)(event);
}

void Object::setHitTestable(bool isHitTestable) const {
  if (Node* found = nodeToChange()) found->isHitTestable = isHitTestable;
}

void Object::setTouchable(bool isTouchable) const {
  if (Node* found = nodeToChange()) found->isTouchable = isTouchable;
}

void Object::takeFocus(std::optional<int> finger) const {
  if (nodeToChange()) Engine::running().input.takeFocus(*this, finger);
}

void Object::releaseFocus() const {
  // Checks only for a running engine, so an object already removed can still give its focus back
  // without counting as a stale call.
  if (Engine::isRunning()) Engine::running().input.releaseFocus(*this);
}

// An empty callback asks for nothing, and is given no timer.
Timer Object::after(Millis delay, Callback callback, Tag tag) const {
  // Must be tested before wrapping: the lambda around an empty callback is not empty itself and
  // would pass the check in `repeat`.
  if (!callback) return {};
  // A single run of `repeat`; the wrapper drops the run number, which the callback does not take.
  return repeat(
      delay, 1, [callback = std::move(callback)](int) { callback(); }, tag);
}

Timer Object::every(Millis period, Callback callback, Tag tag) const {
  if (!callback) return {};
  return repeat(
      period, kForever, [callback = std::move(callback)](int) { callback(); }, tag);
}

Timer Object::repeat(Millis period, int times, std::function<void(int run)> callback, Tag tag) const {
  // The callback is tested first, so an empty one on a stale handle is not counted. The owner
  // passed on below is what ties the timer to this object.
  if (!callback || !nodeToChange()) return {};
  return Engine::running().timers.add(
      {.owner = *this, .period = period, .times = times, .callback = std::move(callback), .tag = tag});
}

Timer Object::eachFrame(Callback callback, Tag tag) const {
  if (!callback || !nodeToChange()) return {};
  // Goes to the frame listeners rather than the timers, with no period and no last run, so it goes
  // on until it is cancelled or its owner goes.
  return Engine::running().frameListeners.add({.owner = *this,
                                               .period = 0ms,
                                               .times = kForever,
                                               .callback = [callback = std::move(callback)](int) { callback(); },
                                               .tag = tag});
}

}  // namespace engine
