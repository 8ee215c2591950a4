/*
 * Walks an object along a list of points, frame by frame. Starting a walk fixes its speed and the
 * origin its points are drawn from, then hands it to a frame timer that keeps it alive. Pausing,
 * resuming and cancelling go by tag through a shared record on the stage, which each walk consults
 * at every frame before it moves.
 */
#include "qox/makeBezierCurve/curveTransition.hpp"

#include <cmath>
#include <memory>

#include "qox/extensions/tagged_control.hpp"
#include "qox/globals/fun/print.hpp"

namespace qox::curveTransition {
namespace {

// Lives on the stage, so that a fresh app starts with none of it.
struct Walks : TaggedControl {};

Walks& walks() { return stage().extra<Walks>(); }

struct Walk {
  Object object;
  Options options;
  Vec2 origin;  // Where the anchor point is drawn.
  Millis startedAt;
  double index = 0;
  double step = 0;
  Timer frames;

  int count() const { return static_cast<int>(options.pathPoint_T->size()); }
  // Points are numbered from 1, to match the walk's index.
  Vec2 at(int number) const { return (*options.pathPoint_T)[number - 1]; }
  Vec2 placeOf(int number) const {
    const Vec2 p = at(number);
    return {origin.x + p.x * options.mirrorPointX, origin.y + p.y * options.mirrorPointY};
  }

  // Sets the sign of the scale by the direction of travel and keeps its size: axis 1 and scale
  // 0.5, going from 30 to 20, give -0.5. No movement along the axis leaves the object facing as it
  // was.
  void turn(double axis, double from, double to, double scale, void (Object::*set)(double) const) const {
    if (axis == 0 || to == from) return;
    (object.*set)(std::abs(scale) * axis * (to < from ? -1 : 1));
  }

  void advance() {
    // A cancelled walk stops where it stands, without onComplete.
    if (walks().takesCancel(options.tag)) {
      frames.cancel();
      return;
    }
    // The index stands still during a pause, but the delay goes on running.
    if (walks().isPaused(options.tag)) return;
    if (now() - startedAt <= options.delay + Millis(1e-6)) return;  // Frame times are not exact.

    index += step;
    const bool isRewind = options.isRewind;
    const bool isDone = isRewind ? index <= 1 : index >= count();
    if (isDone) {
      // A step can overshoot, so the index is brought back to the end point before it is used to
      // look one up.
      index = isRewind ? 1 : count();
      object.setPosition(placeOf(static_cast<int>(index)));
      frames.cancel();
      call(options.onComplete);
      return;
    }
    // Rounds up to a whole point; the small allowance keeps an index a hair above 3 from becoming
    // 4.
    const auto number = [](double i) { return static_cast<int>(std::ceil(i - 1e-9)); };
    const int current = number(index), next = number(isRewind ? index - 1 : index + 1);
    if (next >= 1 && next <= count()) {
      turn(options.axisX, at(current).x, at(next).x, object.xScale(), &Object::setXScale);
      turn(options.axisY, at(current).y, at(next).y, object.yScale(), &Object::setYScale);
    }
    object.setPosition(placeOf(current));
  }
};

}  // namespace

void to(Object object, Options options) {
  walks().start(options.tag);
  if (!options.pathPoint_T || options.pathPoint_T->empty()) {
    print("pathPoint_T is nil!!");
    return;
  }
  if (!object) return;

  auto walk = std::make_shared<Walk>(Walk{.object = object, .options = std::move(options), .startedAt = now()});
  const int count = walk->count();
  const double frameCount = kFramesPerSecond * walk->options.time.count() / 1000;
  // Points per frame: 120 points in 1000 ms at 60 frames a second make 2.
  walk->step = frameCount > 0 ? count / frameCount : INFINITY;  // No time at all: the end on the first step.
  if (walk->options.isRewind) walk->index = count, walk->step = -walk->step;

  // The walk's first point, the last of the path in a rewind, is made to fall on the object's
  // present place. An object at 100 with a first point of 10 gets the origin 90, so it doesn't
  // jump.
  const Vec2 anchor = walk->at(walk->options.isRewind ? count : 1);
  const Vec2 mirrored{anchor.x * walk->options.mirrorPointX, anchor.y * walk->options.mirrorPointY};
  walk->origin = object.position() - mirrored;
  f_print(walk->origin.x, walk->origin.y);
  // Called at once, before the delay has passed.
  call(walk->options.onStart);
  walk->frames = object.eachFrame([walk] { walk->advance(); });
}

void onPause(const std::string& tag) { walks().pause(tag); }
void onResume(const std::string& tag) { walks().resume(tag); }
void onCancel(const std::string& tag) { walks().cancel(tag); }

}  // namespace qox::curveTransition
