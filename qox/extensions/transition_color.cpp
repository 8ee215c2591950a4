/*
 * Fades an object's fill from one given colour to another through a tween's progress, whatever
 * fill it had before.
 */
#include "qox/extensions/transition_color.hpp"

namespace qox::transition {

// The colours are copied into the update callback, since `options` may be a temporary that is gone
// when the tween runs.
Tween fromToColor(Object object, const FromToColorOptions& options) {
  if (!object) return {};
  return tween::to(object, {.delay = options.delay,
                            .time = options.time,
                            .transition = options.transition,
                            .onStart = options.onStart,
                            .onUpdate = [object, from = options.fromColor, to = options.toColor](
                                            double blend) { object.setFillColor(mix(from, to, blend)); },
                            .onComplete = options.onComplete});
}

}  // namespace qox::transition
