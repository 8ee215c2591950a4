/*
 * Turns an object around the middle of its start and end by a fixed angle each frame, all in one
 * frame callback. The pause, resume and cancel calls only write to a switch table kept on the
 * stage, and each move asks that table before it steps, so they take effect at its next frame.
 */
#include "qox/extensions/transition_arcMove_old.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "qox/extensions/arc_path.hpp"
#include "qox/extensions/tagged_control.hpp"
#include "qox/globals/fun/print.hpp"
#include "qox/globals/var_palette.hpp"

namespace qox::transition::arcMove_old {
namespace {

// Lives on the stage, so that a fresh app starts with none of it.
struct Moves : TaggedControl {};

Moves& moves() { return stage().extra<Moves>(); }

// The compass angle, in tenths from 0.1 to 359.9, of the circle's point nearest to `point` by |dx| + |dy|; among
// equals the smallest angle wins.
double nearestAngle(Vec2 center, double radius, Vec2 point) {
  // Angle 0 is not scanned, so a point straight above the centre comes out a tenth of a degree
  // off.
  double best = 0.1;
  double least = INFINITY;
  for (int tenths = 1; tenths < 3600; ++tenths) {
    const Vec2 offset = arc::compassPoint(center, radius, tenths / 10.0) - point;
    const double away = std::abs(offset.x) + std::abs(offset.y);
    if (away < least) least = away, best = tenths / 10.0;
  }
  return best;
}

void mark(Vec2 at, double radius, const Color& color) { newCircle(stage(), radius).at(at).tinted(color); }

}  // namespace

void to(Object object, const Options& options) {
  if (!object || !options.eX || !options.eY) return;
  // Clears a pause or cancel left under this tag, which would otherwise hit the new move. It also
  // sets going an older move paused under the same tag.
  moves().start(options.tag);
  const Vec2 start{options.sX.value_or(object.x()), options.sY.value_or(object.y())};
  const Vec2 end{*options.eX, *options.eY};
  const Vec2 middle = (start + end) / 2;
  // From (0, 0) to (300, 400) the radius is 200 while half the chord is 250, so neither end lies
  // on the circle and the first step jumps onto it.
  const double radius = std::max(std::abs(start.x - end.x), std::abs(start.y - end.y)) / 2;
  const double startAngle = nearestAngle(middle, radius, start);
  const double endAngle = nearestAngle(middle, radius, end);
  mark(middle, 6, _RED_);
  mark(object.position(), 3, _RED_);
  f_print(startAngle, endAngle, endAngle - startAngle, radius);

  // The sign gives the direction, and the angle is wrapped after each step: 1 with a step of -3
  // becomes -2, then 358.
  const double step = options.isClockwise ? options.rangeDegree : -options.rangeDegree;
  const auto angle = std::make_shared<double>(startAngle);
  // The callback must cancel its own timer, whose handle exists only once `eachFrame` returns, so
  // it captures a box that is filled afterwards.
  const auto frames = std::make_shared<Timer>();
  *frames = object.eachFrame([object, options, middle, radius, endAngle, step, angle, frames, calledAt = now()] {
    // Asked before pause and delay, so a waiting move can be cancelled too. The question uses up a
    // cancel without a tag, so ask it once a step. `onComplete` is not called.
    if (moves().takesCancel(options.tag)) return frames->cancel();
    if (moves().isPaused(options.tag) || now() - calledAt < options.delay) return;
    *angle = std::fmod(std::fmod(*angle + step, 360) + 360, 360);
    const Vec2 at = arc::compassPoint(middle, radius, *angle);
    object.setPosition(at);
    for (const Object& follower : options.followMe_obj_T) follower.setPosition(at);
    mark(at, 3, _Y_);
    // From 270 to 90 in steps of 3, the move stops at 87 and the object stays there.
    if (std::abs(*angle - endAngle) > std::abs(step)) return;
    frames->cancel();
    call(options.onComplete);
  });
}

void onPause(const std::string& tag) { moves().pause(tag); }
void onResume(const std::string& tag) { moves().resume(tag); }
void onCancel(const std::string& tag) { moves().cancel(tag); }

void help() {}

}  // namespace qox::transition::arcMove_old
