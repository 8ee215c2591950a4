/*
 * Turns the swing type and the given values into two tween legs, one to each side of a middle
 * point, which then hand over to each other. Both legs share time, delay, easing and tag. Their
 * rotations are absolute targets, not turns added to the object's own.
 */
#include "qox/interfaces/effects/swing_rotation.hpp"

#include "qox/globals/var.hpp"

namespace qox {
namespace {

void swing(Object object, TweenOptions out, TweenOptions back) {
  // The closure copies `out` before the assignment gives it a callback, so each round hands on
  // legs without old callbacks and the chain does not grow.
  out.onComplete = [object, out, back] { swing(object, back, out); };
  tween::to(object, std::move(out));
}

}  // namespace

Object make_swing_rotation(Object object, SwingOptions options) {
  if (!object) object = newRect(stage(), 100, 200).at(centerX, centerY);
  const SwingType type = options.swing_type;
  const double rotation = object.rotation();
  double from = options.sRotation.value_or(type == SwingType::Flowers ? rotation + 5 : 30);
  double to = options.eRotation.value_or(type == SwingType::Flowers ? rotation - 5 : -30);
  if (type == SwingType::Cloud) from = to = rotation;
  const Millis time = options.time.value_or(type == SwingType::Flowers ? 3000ms
                                            : type == SwingType::Cloud ? 9000ms
                                                                       : 6000ms);
  const Vec2 middle{options.iX.value_or(object.x()), options.iY.value_or(object.y())};
  const Vec2 reach{options.mX.value_or(type == SwingType::Cloud ? 30 : 0), options.mY};
  object.setAnchor(options.anchorX, options.anchorY.value_or(type == SwingType::Flowers ? 1 : 0.5));
  const TweenOptions leg{.delay = options.delay,
                         .time = time,
                         .transition = options.transitionEasing,
                         .tag = options.tag.orElse(Tag(object))};
  TweenOptions out = leg, back = leg;
  // A cloud at x 500 goes to 530, then 470, then 530; the first leg covers 30 in the time the
  // later ones cover 60.
  out.position = middle + reach, out.rotation = from;
  back.position = middle - reach, back.rotation = to;
  swing(object, out, back);
  return object;
}

}  // namespace qox
