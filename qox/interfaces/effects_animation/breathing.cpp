/*
 * Scales the object to its peak and back to rest in two chained tweens, the second of which starts
 * the pair again. The rest scale and rotation are read once and passed from round to round. No
 * round therefore builds on where the last one ended.
 */
#include "qox/interfaces/effects_animation/breathing.hpp"

#include "qox/interfaces/effects/rest_values.hpp"

namespace qox {
namespace {

void breathe(Object object, const BreathingOptions& options, Vec2 rest, double rotation) {
  const Tag tag = options.tag.orElse(Tag(object));
  // The `[=]` closures copy the options behind the reference, so they do not depend on the
  // caller's object. A rest scale of 0.5 peaks at 0.515; a rotation of 10 around 0 swings between
  // -5 and 5.
  tween::to(object, {.delay = options.delay,
                     .time = options.time,
                     .xScale = rest.x * options.xScale,
                     .yScale = rest.y * options.yScale,
                     .rotation = rotation - options.rotation / 2,
                     .transition = options.transition,
                     .tag = tag,
                     .onComplete = [=] {
                       tween::to(object, {.time = options.time,
                                          .xScale = rest.x,
                                          .yScale = rest.y,
                                          .rotation = rotation + options.rotation / 2,
                                          .transition = options.transition,
                                          .tag = tag,
                                          .onComplete = [=] {
                                            object.setScale(rest.x, rest.y);
                                            breathe(object, options, rest, rotation);
                                          }});
                     }});
}

}  // namespace

void effect_anim_xyScale(Object object, BreathingOptions options) {
  breathe(object, options, restAttentionScale(object), restRotation(object));
}

}  // namespace qox
