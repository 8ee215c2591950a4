#include "engine/widgets/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/node.hpp"

namespace engine {
namespace {

constexpr double kRestingSpeed = 0.1;  // Units a frame.
constexpr double kBrake = 0.55;        // What a content flung past its end keeps of its speed each frame.
constexpr double kSpring = 0.2;        // The share of the way back to its end that it makes each frame.
constexpr double kWheelLine = 40;      // Units that one notch of the wheel moves the content.

}  // namespace

Scroller::Scroller(ScrollerOptions options)
    : options_(std::move(options)),
      background_(newRect(view(), options_.size.x, options_.size.y).tinted(options_.backgroundColor)),
      origin_(newGroup(view()).at(options_.size / -2)),
      content_(newGroup(origin_)),
      axes_{{&Vec2::x, options_.scrollsHorizontally, Direction::Left, Direction::Right},
            {&Vec2::y, options_.scrollsVertically, Direction::Up, Direction::Down}} {
  view().setClip(options_.size);
  if (options_.hideBackground) {
    background_.hide();
    background_.setHitTestable(true);  // Empty parts of the view still take the finger.
  }
  view().onTouch([this](const TouchEvent& event) { return onTouch(event); });
  engine::onWheel(view(), [this](const WheelEvent& event) { return onWheel(event); });
}

void Scroller::scrollToPosition(Vec2 position, Millis time, Callback onComplete) {
  stopMotion();
  tween::cancelOn(content_);
  tween::to(content_,
            {.time = time, .position = position, .transition = easing::outQuad, .onComplete = std::move(onComplete)});
}

bool Scroller::onTouch(const TouchEvent& event) {
  if (event.began()) {
    if (finger_) return kConsume;  // One finger scrolls at a time.
    finger_ = event.id;
    view().takeFocus(event.id);
    tween::cancelOn(content_);
    for (Axis& axis : axes_) {
      axis.speed = 0;
      axis.reached.reset();  // A new push against an end reports it again.
    }
    fingerAt_ = fingerAtLastFrame_ = origin_.contentToLocal(event.position);
    startMotion();  // To follow the finger.
  } else if (event.id != finger_) {
    return kPassOn;
  } else if (event.moved()) {
    const Vec2 at = origin_.contentToLocal(event.position);
    for (Axis& axis : axes_) drag(axis, (at - fingerAt_).*axis.coordinate);
    fingerAt_ = at;
  } else {
    finger_.reset();
    view().releaseFocus();
    for (Axis& axis : axes_) {
      const double sinceLastFrame = (fingerAt_ - fingerAtLastFrame_).*axis.coordinate;
      if (event.phase == TouchPhase::Cancelled) {
        axis.speed = 0;
      } else if (sinceLastFrame != 0) {
        axis.speed = sinceLastFrame;
      }
    }
    startMotion(kGlidingTag);  // To coast, or to spring back from past an end.
  }
  call(options_.onTouch, event);
  return kConsume;
}

bool Scroller::onWheel(const WheelEvent& event) {
  if (finger_ || event.lines == 0) return kConsume;  // The finger has it.
  Axis& axis = axes_[1].scrolls ? axes_[1] : axes_[0];
  if (!axis.scrolls) return kPassOn;
  stopMotion();
  tween::cancelOn(content_);
  const double distance = -event.lines * kWheelLine;
  const double offset = content_.position().*axis.coordinate;
  moveTo(axis, std::clamp(offset + distance, farthest(axis), 0.0), distance);
  return kConsume;
}

void Scroller::drag(Axis& axis, double distance) {
  if (!axis.scrolls || distance == 0) return;
  const double offset = content_.position().*axis.coordinate;
  const double far = farthest(axis);
  if (!options_.isBounceEnabled) return moveTo(axis, std::clamp(offset + distance, far, 0.0), distance);
  const bool isPastAnEnd = offset > 0 || offset < far;
  moveTo(axis, offset + (isPastAnEnd ? distance / 2 : distance), distance);  // Past its end it follows reluctantly.
}

void Scroller::onFrame() {
  if (finger_) {
    for (Axis& axis : axes_) axis.speed = (fingerAt_ - fingerAtLastFrame_).*axis.coordinate;
    fingerAtLastFrame_ = fingerAt_;
    return;
  }
  bool isMoving = false;
  for (Axis& axis : axes_) isMoving = coast(axis) || isMoving;
  if (!isMoving) stopMotion();
}

bool Scroller::coast(Axis& axis) {
  if (!axis.scrolls) return false;
  const double offset = content_.position().*axis.coordinate;
  const double far = farthest(axis);
  const double end = std::clamp(offset, far, 0.0);
  if (offset == end) {
    if (std::abs(axis.speed) < kRestingSpeed) {
      axis.speed = 0;
      return false;
    }
    const double next = offset + axis.speed;
    const double heading = axis.speed;
    axis.speed *= options_.friction;
    if (!options_.isBounceEnabled && (next < far || next > 0)) axis.speed = 0;
    moveTo(axis, options_.isBounceEnabled ? next : std::clamp(next, far, 0.0), heading);
    return true;
  }
  if ((offset - end) * axis.speed > 0 && std::abs(axis.speed) >= kRestingSpeed) {  // Still going out: it brakes.
    axis.speed *= kBrake;
    moveTo(axis, offset + axis.speed, axis.speed);
    return true;
  }
  axis.speed = 0;
  const double next = offset + (end - offset) * kSpring;
  moveTo(axis, std::abs(end - next) < 0.5 ? end : next, 0);  // Springing back is going nowhere: it reports nothing.
  return true;
}

// Reports an end when the content arrives at it, once until it comes away or a finger comes down again.
void Scroller::moveTo(Axis& axis, double offset, double heading) {
  Vec2 position = content_.position();
  position.*axis.coordinate = offset;
  content_.setPosition(position);

  const double far = farthest(axis);
  if (offset > far && offset < 0) {
    axis.reached.reset();
    return;
  }
  std::optional<Direction> end;
  if (heading < 0 && offset <= far) end = axis.onward;
  if (heading > 0 && offset >= 0) end = axis.back;
  if (!end || end == axis.reached) return;
  axis.reached = end;
  call(options_.onLimit, *end);
}

// The offset at which the content's far edge meets the view's; 0 for a content that fits.
double Scroller::farthest(const Axis& axis) const {
  const Node* content = content_.node();
  const std::optional<Bounds> box = content ? content->box() : std::nullopt;
  if (!box) return 0;
  return std::min(0.0, options_.size.*axis.coordinate - Vec2{box->xMax, box->yMax}.*axis.coordinate);
}

// A glide that a finger stops becomes following it, and following becomes a glide when it lets go.
void Scroller::startMotion(Tag tag) {
  motion_.cancel();
  motion_ = eachFrame([this] { onFrame(); }, tag);
}

void Scroller::stopMotion() {
  for (Axis& axis : axes_) axis.speed = 0;
  motion_.cancel();
  motion_ = {};
}

}  // namespace engine
