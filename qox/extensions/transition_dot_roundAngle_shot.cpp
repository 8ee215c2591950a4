/*
 * Shoots an object off in a random direction, drawn in whole degrees, with one tween that also
 * brings its scale and rotation to their end values.
 */
#include "qox/extensions/transition_dot_roundAngle_shot.hpp"

#include <cmath>

namespace qox::transition {

void dot_roundAngle_shot(Object object, const RoundAngleShotOptions& options) {
  if (!object) return;
  const double angle = radians(randomInt(options.startAngle, options.endAngle));
  // Screen y grows downwards, hence the negated sine: 90 degrees with radius 200 adds (0, -200).
  const Vec2 target = object.position() + Vec2{std::cos(angle), -std::sin(angle)} * options.radius;
  tween::to(object, {.delay = options.delay,
                     .time = options.time,
                     .position = target,
                     .xScale = options.xScale,
                     .yScale = options.yScale,
                     .rotation = options.rotation,
                     .transition = options.transition,
                     .onStart = options.onStart,
                     .onComplete = options.onComplete});
}

}  // namespace qox::transition
