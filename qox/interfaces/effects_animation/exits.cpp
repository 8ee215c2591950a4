/*
 * Takes an object out of play with tweens whose first targets are absolute and worked out at the
 * call, so moving the object during the delay does not shift them. Two exits are a single tween,
 * while `effect_anim_die` chains a rise and a fall. Where an exit leaves the screen, the object's
 * height sets how far beyond the edge it goes.
 */
#include "qox/interfaces/effects_animation/exits.hpp"

#include "qox/globals/var.hpp"

namespace qox {
namespace {

// Reads the direction from the sign of the x scale; 0 counts as -1.
double facing(Object object) { return object.xScale() > 0 ? 1 : -1; }

}  // namespace

void effect_anim_die(Object object, ExitOptions options) {
  const Tag tag = options.tag.orElse(Tag(object));
  const double height = object.height();
  tween::to(object, {.delay = options.delay,
                     .time = 300ms,
                     .y = object.y() - 300,
                     .transition = easing::outQuint,
                     .tag = tag,
                     .onComplete = [object, tag, height, onComplete = std::move(options.onComplete)] {
                       // Only this second tween carries the callback, so it runs after the fall.
                       // With `screenBottom` 1000 and height 200 the fall takes 1300 ms and ends
                       // at y 1600.
                       tween::to(object, {.time = Millis(screenBottom + 1.5 * height),
                                          .y = screenBottom + 3 * height,
                                          .transition = easing::inQuint,
                                          .tag = tag,
                                          .onComplete = onComplete});
                     }});
}

void effect_anim_die_1(Object object, ExitOptions options) {
  tween::to(object, {.delay = options.delay,
                     .time = 300ms,
                     .rotation = object.rotation() + 90 * facing(object),
                     .transition = easing::outQuint,
                     .tag = options.tag.orElse(Tag(object)),
                     .onComplete = std::move(options.onComplete)});
}

void effect_anim_die_flyOut(Object object, ExitOptions options) {
  const double height = object.height();
  // The sign picks both the screen side and the sense of the two full turns.
  const double side = facing(object);
  tween::to(object, {.delay = options.delay,
                     .time = 600ms,
                     .x = side > 0 ? screenRight + 2 * height : screenLeft - 2 * height,
                     .y = screenTop - 2 * height,
                     .rotation = object.rotation() + 720 * side,
                     .transition = easing::inQuint,
                     .tag = options.tag.orElse(Tag(object)),
                     .onComplete = std::move(options.onComplete)});
}

}  // namespace qox
