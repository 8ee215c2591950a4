/*
 * Walks an object endlessly between two ends of the screen, horizontally or vertically, and lets a
 * tap interrupt the walk with a short dash. Each leg is one tween whose completion prepares and
 * starts the next, so the chain needs no timer of its own. The sign of the object's horizontal
 * scale is the only record of the direction, in the vertical patrol too, and the rest of the state
 * is shared by legs and dashes.
 */
#include "qox/interfaces/effects_animation/patrol.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "qox/globals/var.hpp"

namespace qox {
namespace {

// What a patrol keeps between legs; its tweens and touch listener hold it, so it goes with the object.
struct Patrol {
  Object object;
  PatrolOptions options;
  bool isVertical;
  // Milliseconds per unit of distance, at least 1.
  double pace;
  double near, far;  // Left or top end, right or bottom end.
  // Delay of the next leg: the first-time delay, later the regular one, and zero after a dash.
  Millis wait;
  bool isBusy = false;

  // A positive horizontal scale walks towards the near end.
  bool towardsNear() const { return object.xScale() > 0; }
  double along() const { return isVertical ? object.y() : object.x(); }
  void setAlong(double value) const { isVertical ? object.setY(value) : object.setX(value); }

  TweenOptions moveTo(double target, Millis time) const {
    TweenOptions move{.time = time, .transition = options.transition, .tag = options.tag.orElse(Tag(object))};
    (isVertical ? move.y : move.x) = target;
    return move;
  }
};

void leg(const std::shared_ptr<Patrol>& patrol) {
  const double target = patrol->towardsNear() ? patrol->near : patrol->far;
  // The time follows from the distance left, so a leg begun midway after a dash keeps the same
  // pace: 500 units at 19 ms take 9500 ms. The minimum of 1 ms covers an object already at its
  // target.
  TweenOptions move =
      patrol->moveTo(target, Millis(std::max(1.0, std::abs(std::floor(target - patrol->along())) * patrol->pace)));
  move.delay = patrol->wait;
  move.onComplete = [patrol, wasNear = patrol->towardsNear()] {
    patrol->wait = patrol->options.delay.value_or(patrol->isVertical ? 0ms : 3333ms);
    // Flipping the scale makes the next leg choose the opposite end. Without it the direction
    // stays, so the object must jump to the other end to have a way to walk.
    if (patrol->options.isTurnBack) {
      patrol->object.setXScale(-patrol->object.xScale());
    } else {
      patrol->setAlong(wasNear ? patrol->far : patrol->near);
    }
    if (!patrol->isVertical && patrol->options.onComplete) patrol->options.onComplete();
    leg(patrol);
  };
  tween::to(patrol->object, std::move(move));
}

// Replaces the current leg with a quick move in the walking direction, then starts a new leg from
// wherever that move ends. Further taps are ignored for 600 ms, whatever `touchTime` is.
void dash(const std::shared_ptr<Patrol>& patrol) {
  patrol->isBusy = true;
  patrol->object.after(600ms, [patrol] { patrol->isBusy = false; });
  tween::cancelOn(patrol->object);
  const double ahead = patrol->towardsNear() ? -patrol->options.touchLength : patrol->options.touchLength;
  TweenOptions move = patrol->moveTo(patrol->along() + ahead, patrol->options.touchTime);
  move.onComplete = [patrol] {
    patrol->wait = 0ms;
    leg(patrol);
  };
  tween::to(patrol->object, std::move(move));
  if (patrol->options.touchBegan) patrol->options.touchBegan();
}

void patrol(Object object, PatrolOptions options, bool isVertical) {
  const double span = isVertical ? actualH : actualW;
  const double size = isVertical ? object.height() : object.width();
  // Rounded down before use: 19998 ms over a span of 1000 gives 19 ms a unit, not 19.998.
  const double pace = std::max(1.0, std::floor(options.time.value_or(isVertical ? 1000 : 19998) / span));
  const double near = options.from.value_or(isVertical ? screenTop - 1.2 * size : screenLeft - 1.2 * size);
  const double far = options.to.value_or(isVertical ? screenBottom + 1.2 * size : screenRight + 1.2 * size);
  auto state = std::make_shared<Patrol>(Patrol{.object = object,
                                               .options = std::move(options),
                                               .isVertical = isVertical,
                                               .pace = pace,
                                               .near = near,
                                               .far = far,
                                               .wait = Millis{}});
  state->wait = state->options.firstTimeDelay;
  // The listener holds the state only weakly: the state holds the object, and the object its listeners.
  object.onTouch([weak = std::weak_ptr<Patrol>(state)](const TouchEvent& touch) {
    // The locked pointer also keeps the state alive while `dash` cancels the leg whose completion
    // was holding it. Once nothing holds the state, a tap is consumed without effect.
    const auto patrol = weak.lock();
    if (patrol && !patrol->isBusy && touch.began()) dash(patrol);
    return kConsume;
  });
  leg(state);
}

}  // namespace

void effect_anim_flyOutIn_1(Object object, PatrolOptions options) { patrol(object, std::move(options), false); }
void effect_anim_flyOutIn_2(Object object, PatrolOptions options) { patrol(object, std::move(options), true); }

}  // namespace qox
