/*
 * Carries an object around a circle by tweening an angle instead of a position. The tween and a
 * frame callback share that angle through a box made for each call, so an older tween still
 * running cannot disturb the angle of a newer one.
 */
#include "qox/extensions/transition_circleAround.hpp"

#include <memory>

#include "qox/extensions/arc_path.hpp"
#include "qox/globals/var.hpp"

namespace qox::transition {
namespace {

struct Orbit {
  Timer placing;
};

}  // namespace

void circleAround(Object object, const CircleAroundOptions& options) {
  if (!object) return;
  const Vec2 center{options.cpX.value_or(centerX), options.cpY.value_or(centerY)};
  // From 90 with no end given, the angle runs to 450; a quarter of the way it is 180, straight
  // below the centre.
  const double radius = options.radius, from = options.startA, to = options.endA.value_or(options.startA + 360);

  auto angle = std::make_shared<double>(from);  // The tween writes it, the frame work reads it.
  const auto place = [object, center, radius, angle] { object.setPosition(arc::compassPoint(center, radius, *angle)); };
  // Done now, so the object waits out the delay on the circle.
  place();
  Orbit& orbit = object.extra<Orbit>();
  // Otherwise the earlier call's frame work would go on setting the position too.
  orbit.placing.cancel();
  const Timer placing = object.eachFrame(place);
  orbit.placing = placing;

  tween::to(object, {.delay = options.delay,
                     .time = options.time,
                     .transition = options.transition,
                     .iterations = options.iterations,
                     .onStart = options.onStart,
                     .onUpdate = [angle, from, to](double progress) { *angle = mix(from, to, progress); },
                     .onComplete =
                         [place, placing, onComplete = options.onComplete] {
                           if (placing) place();  // Its frame work would run after this frame's tweens.
                           // Comes before the caller's callback, so that a position set there
                           // stays.
                           placing.cancel();
                           call(onComplete);
                         }});
}

}  // namespace qox::transition
