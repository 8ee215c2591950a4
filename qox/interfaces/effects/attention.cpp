/*
 * Plays short chains of tweens on one object to draw the eye, then puts it back exactly at rest.
 * Each public effect only builds a list of legs and says how much must be restored; attend does
 * the rest, from cancelling an earlier run to calling back. The stored rest values and the
 * object's tag are what successive calls share.
 */
#include "qox/interfaces/effects/attention.hpp"

#include <vector>

#include "qox/interfaces/effects/legs.hpp"
#include "qox/interfaces/effects/rest_values.hpp"

namespace qox {
namespace {

// How much attend sets back at the end; it must cover whatever the legs change. The position is
// restored in every case.
enum class Restores { Place, PlaceAndRotation, Everything };

// Stores the rest state, interrupts what runs under the object's tag and runs the legs; then back to rest.
void attend(Object object, std::vector<TweenOptions> legs, Restores restores, Callback callback) {
  const Vec2 place = restPlace(object);
  const double rotation = restRotation(object);
  // Without Everything this value is only a filler and is never applied.
  const Vec2 scale = restores == Restores::Everything ? restAttentionScale(object) : object.scale();
  const Tag tag(object);
  // Must come before the new legs start, since they carry the same tag and would be cancelled with
  // the old ones.
  tween::cancelTag(tag);
  std::vector<Leg> chain;
  for (TweenOptions& leg : legs) {
    leg.tag = tag;
    chain.push_back(fixedLeg(std::move(leg)));
  }
  runLegs(object, std::move(chain), [=, callback = std::move(callback)] {
    object.setPosition(place);
    if (restores != Restores::Place) object.setRotation(rotation);
    if (restores == Restores::Everything) object.setScale(scale.x, scale.y);
    if (callback) callback();
  });
}

std::vector<TweenOptions> pop(double peak) {
  return {{.time = 300ms, .scale = peak, .transition = easing::inQuad},
          {.time = 300ms, .scale = 1, .rotation = 0, .transition = easing::outBounce}};
}

// Three cycles out by 7 and back past rest by 14, as the shakes have always done.
std::vector<TweenOptions> shakeCycles(Object object, bool isVertical, double rock) {
  // Offsets count from rest, not from the last leg: with rest.x at 100 the targets run 107, 86,
  // 107, 86, 107, 86. The chain ends off rest, so the final setPosition in attend is needed.
  const Vec2 rest = restPlace(object);
  const double rotation = restRotation(object);
  std::vector<TweenOptions> legs;
  for (int cycle = 0; cycle < 3; ++cycle) {
    for (const double offset : {7.0, -14.0}) {
      TweenOptions leg{.time = 100ms};
      if (isVertical) {
        leg.y = rest.y + offset;
      } else {
        leg.x = rest.x + offset;
      }
      // The rock follows the offset: 9 gives +9 at offset 7 and -18 at offset -14. With no rock
      // the rotation stays unset, which is why the plain shakes restore the place alone.
      if (rock != 0) leg.rotation = rotation + rock * offset / 7;
      legs.push_back(leg);
    }
  }
  return legs;
}

}  // namespace

void effect_scale_1(Object object, Callback callback) {
  attend(object, pop(2), Restores::Everything, std::move(callback));
}

void effect_scale_2(Object object, Callback callback) {
  attend(object, pop(0.5), Restores::Everything, std::move(callback));
}

void shake(Object object, Callback callback) {
  attend(object, shakeCycles(object, false, 0), Restores::Place, std::move(callback));
}

void shake2(Object object, Callback callback) {
  attend(object, shakeCycles(object, true, 0), Restores::Place, std::move(callback));
}

void shakeRotation(Object object, Callback callback) {
  attend(object, shakeCycles(object, false, 9), Restores::PlaceAndRotation, std::move(callback));
}

void shake3(Object object, Callback callback) {
  std::vector<TweenOptions> legs{{.time = 300ms, .scale = 2, .transition = easing::inQuad}};
  for (const double rock : {30.0, -30.0, 30.0})
    legs.push_back({.time = 300ms, .rotation = rock, .transition = easing::inQuad});
  // The rocking legs name no scale; this leg straightens the object first, and the next one
  // shrinks it.
  legs.push_back({.time = 300ms, .rotation = 0, .transition = easing::outBounce});
  legs.push_back({.time = 300ms, .scale = 1, .rotation = 0, .transition = easing::outBounce});
  attend(object, std::move(legs), Restores::Everything, std::move(callback));
}

}  // namespace qox
