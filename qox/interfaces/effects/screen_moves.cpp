/*
 * Moves an object between its place on screen and a point beyond the edge. easyGoInScreen and
 * easyGoOutScreen both take their two ends from endsOf, which keeps them on the object, so
 * repeated trips use the same points. easyFlyIn stores nothing and works from the object's
 * position, rotation and scale at the call.
 */
#include "qox/interfaces/effects/screen_moves.hpp"

#include <cmath>

#include "qox/globals/fun/vectors.hpp"
#include "qox/globals/var.hpp"

namespace qox {
namespace {

// A whole compass degree from 0 to 359.
double wholeDegrees(double angle) {
  // Rounding matters to offScreenPoint, whose ranges step from 135 to 136 and from 224 to 225; a
  // fraction between them would fall through to the top edge.
  double a = std::round(angle);
  while (a < 0) a += 360;
  while (a >= 360) a -= 360;
  return a;
}

Vec2 offScreenPoint(Object object, Vec2 rest, const ScreenMoveOptions& options) {
  const Vec2 centre{centerX, centerY};
  const double a = wholeDegrees(90 + f_twoPointRotation(centre, rest) + options.plusMinusAngle);
  const Vec2 size = object.size();
  if (options.isMoveFromReferenceCenterAngle) {
    // Half the screen's diagonal plus half the object's, whatever the direction: a 600 by 800
    // screen and a 60 by 80 object give 500 + 50 = 550 from the centre.
    return centre + f_angle2Vec(a) * (Vec2{actualW, actualH}.length() / 2 + size.length() / 2);
  }
  if (a >= 45 && a <= 135) return {centerX + actualW / 2 + size.x, rest.y};
  if (a >= 136 && a <= 224) return {rest.x, centerY + actualH / 2 + size.y};
  if (a >= 225 && a <= 315) return {centerX - actualW / 2 - size.x, rest.y};
  return {rest.x, centerY - actualH / 2 - size.y};
}

// The rest place and the off-screen point, stored on the object the first time.
std::pair<Vec2, Vec2> endsOf(Object object, const ScreenMoveOptions& options) {
  ScreenMoveState& state = object.extra<ScreenMoveState>();
  // The object must stand at its rest place on the first call of either move; after that, changed
  // options no longer alter the stored way out.
  if (!state.initX) state.initX = object.x();
  if (!state.initY) state.initY = object.y();
  const Vec2 rest{*state.initX, *state.initY};
  if (!state.outX && !state.outY) {
    const Vec2 out = offScreenPoint(object, rest, options);
    state.outX = out.x;
    state.outY = out.y;
  }
  // With one coordinate preset, the other stays that of the rest place, so the object moves along
  // one axis.
  return {rest, {state.outX.value_or(rest.x), state.outY.value_or(rest.y)}};
}

}  // namespace

void easyGoInScreen(Object object, ScreenMoveOptions options) {
  const auto [rest, out] = endsOf(object, options);
  // Placed off screen at once, so it waits there through the delay.
  object.setPosition(out);
  tween::to(object, {.delay = options.delay,
                     .time = options.time,
                     .position = rest,
                     .transition = options.transition,
                     .tag = options.tag,
                     .onStart =
                         [object, onStart = std::move(options.onStart)] {
                           object.show();
                           if (onStart) onStart();
                         },
                     .onComplete = std::move(options.onComplete)});
}

void easyGoOutScreen(Object object, ScreenMoveOptions options) {
  const auto [rest, out] = endsOf(object, options);
  object.setPosition(rest);
  tween::to(object, {.delay = options.delay,
                     .time = options.time,
                     .position = out,
                     .transition = options.transition,
                     .tag = options.tag,
                     .onStart = std::move(options.onStart),
                     .onComplete = [object, onComplete = std::move(options.onComplete)] {
                       object.hide();
                       if (onComplete) onComplete();
                     }});
}

void easyFlyIn(Object object, FlyInOptions options) {
  // All three must be read before the setters below overwrite them, as they are the tween's goal.
  const Vec2 place = object.position();
  const double rotation = object.rotation();
  const Vec2 scale = object.scale();
  object.setPosition(options.fX.value_or(centerX), options.fY.value_or(screenTop - object.height()));
  object.setRotation(options.fRotation);
  object.setScale(options.f_xS, options.f_yS);
  tween::to(object, {.delay = options.delay,
                     .time = options.time,
                     .position = place,
                     .xScale = scale.x,
                     .yScale = scale.y,
                     .rotation = rotation,
                     .transition = options.transition,
                     .tag = Tag(object),
                     .onStart = std::move(options.onStart),
                     .onComplete = std::move(options.onComplete)});
}

}  // namespace qox
