/*
 * Turns an object frame by frame around a centre that can be shifted off the chord, then puts it
 * exactly on the end. The circle and both angles are fixed during the call; after that a single
 * frame callback does all the work and cancels itself on arrival.
 */
#include "qox/extensions/transition_arcMove_old_v1.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "qox/extensions/arc_path.hpp"
#include "qox/globals/fun/number_format.hpp"
#include "qox/globals/fun/vectors.hpp"
#include "qox/globals/var_palette.hpp"

namespace qox::transition::arcMove_old_v1 {
namespace {

void mark(Vec2 at, double radius, const Color& color) { newCircle(stage(), radius).at(at).tinted(color); }

}  // namespace

void to(Object object, const Options& options) {
  if (!object) return;
  const Vec2 start{options.sX.value_or(object.x()), options.sY.value_or(object.y())};
  const Vec2 end{options.eX.value_or(object.x()), options.eY.value_or(object.y())};
  const Vec2 center = arc::stepCenter(start, end, std::clamp(options.circleCenterOffset, -30, 30));
  const double length = f_twoPointLength(start, center);
  // Rounds the radius to one decimal by way of text, 223.607 to 223.6, and keeps the full length
  // if that gives no number.
  const double radius = numberFormat(length, "%.1f").value_or(length);
  const double startAngle = arc::nearestAngle(center, radius, start);
  const double endAngle = arc::nearestAngle(center, radius, end);
  if (options.isShowPoint) {
    mark(start, 10, _R_);
    mark((start + end) / 2, 10, _G_);
    mark(end, 10, _B_);
    mark(center, 10, _Y_);
  }
  // Runs inside this call, before the delay. The path is already fixed, so moving the object here
  // does not change it.
  call(options.onStart);

  const double step = options.isClockwise ? options.rangeDegree : -options.rangeDegree;
  const auto angle = std::make_shared<double>(startAngle);
  // A box for the timer's handle, filled after the callback has captured it, so that the callback
  // can cancel itself.
  const auto frames = std::make_shared<Timer>();
  *frames = object.eachFrame([object, options, end, center, radius, endAngle, step, angle, frames, calledAt = now()] {
    if (now() - calledAt < options.delay) return;
    *angle = std::fmod(std::fmod(*angle + step, 360) + 360, 360);
    // Shared by the steps and the landing, so the followers reach the end as well.
    const auto place = [&](Vec2 at) {
      object.setPosition(at);
      for (const Object& follower : options.followMe_obj_T) follower.setPosition(at);
    };
    const Vec2 at = arc::compassPoint(center, radius, *angle);
    place(at);
    if (options.isShowPoint) mark(at, 3, _Y_);
    if (std::abs(*angle - endAngle) > std::abs(step)) return;
    frames->cancel();
    // Steps seldom meet the end's angle: with the end at 90 and steps of 3 from 270, the last step
    // is at 87. The remaining gap is closed in the same frame, before `onComplete` runs.
    place(end);
    if (options.isShowPoint) mark(end, 10, {1, 0.5, 0});
    call(options.onComplete);
  });
}

void help() {
  print("transition::arcMove_old_v1::to(coin, {{.eX = 800, .eY = 120, .circleCenterOffset = 8, .onComplete = done}});");
}

}  // namespace qox::transition::arcMove_old_v1
