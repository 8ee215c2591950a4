/*
 * Moves an object along a circular arc whose points are worked out before anything starts. `to`
 * turns the points into a row of short tweens, one after another by their delays. `toV2` runs a
 * single tween that writes a path index into state attached to the object, while a frame callback
 * reads that index and sets the position. The index is the only link between the two, so the
 * callback has to be running for the tween to move anything.
 */
#include "qox/extensions/transition_arcMove.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "qox/extensions/arc_path.hpp"
#include "qox/globals/var_palette.hpp"

namespace qox::transition::arcMove {
namespace {

void mark(Vec2 at, double radius, const Color& color) { newCircle(stage(), radius).at(at).tinted(color); }

// Attached to the object, so a second `toV2` finds the frame work that the first one left.
struct V2State {
  Timer placing;  // The object's own frame work.
  // Progress times the number of points: fractional, and 0 until the tween's first update.
  double index = 0;
};

}  // namespace

void to(Object object, const Options& options) {
  const Vec2 start{options.sX.value_or(object.x()), options.sY.value_or(object.y())};
  const Vec2 end{options.eX.value_or(object.x()), options.eY.value_or(object.y())};
  const arc::Path path =
      arc::stepPath(start, end, options.rangeDegree, options.isClockwise, options.circleCenterOffset);

  // Drawn before the test for an empty path, so a move that goes nowhere still shows its
  // construction.
  if (options.isShowPoint) {
    mark(start, 10, _R_);
    mark((start + end) / 2, 10, _G_);
    mark(end, 10, _B_);
    mark(path.center, 10, _Y_);
    for (const Vec2 point : path.points) mark(point, 3, {1, 1, 0});
  }
  if (path.points.empty()) return;

  const int count = static_cast<int>(path.points.size());
  // The count is at least 1 here. 40 points in 1000 ms give 25 ms a step; in 10 ms they would give
  // 0.25, and the floor stretches the whole move to 40 ms.
  const Millis step = std::max(options.time / count, Millis(1));
  const Tag tag = options.tag.orElse(object);
  // With a delay of 1 ms and steps of 25 ms, the third tween starts at 51 ms, as the second ends.
  // Only the first and last carry the caller's callbacks.
  for (int i = 0; i < count; ++i) {
    tween::to(object, {.delay = options.delay + step * i,
                       .time = step,
                       .position = path.points[i],
                       .tag = tag,
                       .onStart = i == 0 ? options.onStart : Callback{},
                       .onComplete = i == count - 1 ? options.onComplete : Callback{}});
  }
}

void toV2(Object object, const OptionsV2& options) {
  if (!object) return;
  const Vec2 start{options.sX.value_or(object.x()), options.sY.value_or(object.y())};
  const Vec2 end{options.eX.value_or(object.x()), options.eY.value_or(object.y())};
  auto path = std::make_shared<const arc::Path>(
      arc::halfDegreePath(start, end, options.isClockwise, options.circleCenterOffset));

  if (options.isShowPoint) {
    mark(start, 15, _R_);
    mark(end, 15, _G_);
    mark((start + end) / 2, 15, _S_);
    mark(path->center, 15, _WHITE_);
    for (const Vec2 point : path->points) mark(point, 6, _Y_);
  }

  V2State& state = object.extra<V2State>();
  // Two frame callbacks would both set the position, so the earlier one goes first. Index 0 then
  // keeps the object where it is until the tween's first update.
  state.placing.cancel();
  state.index = 0;
  const auto place = [object, path] {
    // An easing that overshoots takes the index off the path at either end; there the object stays.
    const double number = std::floor(object.extra<V2State>().index + 0.5);
    // Numbers count from 1: index 90.4 gives 90 and takes `points[89]`, while 0.3 gives 0 and
    // moves nothing. The test comes before the cast, which a negative number would not survive.
    if (number < 1 || number > static_cast<double>(path->points.size())) return;
    object.setPosition(path->points[static_cast<std::size_t>(number) - 1]);
  };
  const Timer placing = object.eachFrame(place);
  // The completion keeps its own copy of the handle, because a later call stores another timer
  // here.
  state.placing = placing;

  const auto count = static_cast<double>(path->points.size());
  tween::to(object, {.delay = options.delay,
                     .time = options.time,
                     .xScale = options.xScale,
                     .yScale = options.yScale,
                     .rotation = options.rotation,
                     .transition = options.transition,
                     .iterations = options.iterations,
                     .tag = options.tag.orElse(object),
                     .onStart = options.onStart,
                     .onUpdate = [object, count](double progress) { object.extra<V2State>().index = progress * count; },
                     .onComplete =
                         [place, placing, onComplete = options.onComplete] {
                           // Its frame work would run after this frame's tweens: land on the end first.
                           if (placing) place();
                           // Ended before the caller's callback, or the frame work would overwrite
                           // a position set there.
                           placing.cancel();
                           call(onComplete);
                         }});
}

void help() {
  print("transition::arcMove::to(coin, {{.eX = 800, .eY = 120}});");
  print("transition::arcMove::to(coin, {{.sX = 100, .sY = 500, .eX = 800, .eY = 120, .time = 600ms}});");
  print("transition::arcMove::to(coin, {{.eX = 800, .eY = 120, .isClockwise = false, .circleCenterOffset = 8}});");
}

}  // namespace qox::transition::arcMove
