/*
 * Checks walks that move an object along a list of points, a step each frame. The path gives
 * displacements from its first point, so the object starts where it stands rather than jumping to
 * the path. The walks are driven by stepping frames, and the count of frame listeners shows
 * whether a finished, cancelled or orphaned walk has let go of the frame loop. Pause, resume and
 * cancel act on walks through their tags, not through the object.
 */
#include "qox/makeBezierCurve/curveTransition.hpp"

#include "qox_fixture.hpp"

namespace qox::curveTransition {
namespace {

// 120 points along x, from 1 to 120.
std::vector<Vec2> straightPath(int count = 120) {
  std::vector<Vec2> points;
  for (int i = 1; i <= count; ++i) points.push_back({static_cast<double>(i), 0});
  return points;
}

class CurveTransition : public QoxTest {
 protected:
  // The base class is constructed before this member, so the stage is ready when the circle is
  // made.
  Shape walker = newCircle(stage(), 5).at(500, 300);
  int completed = 0;
  Callback countCompletion() {
    return [this] { ++completed; };
  }
};

TEST_F(CurveTransition, VisitsEveryOtherPointAndEndsOnTheLast) {
  std::vector<double> seen;
  to(walker, {.pathPoint_T = straightPath(), .onComplete = countCompletion()});
  // The walker starts at 500 and the path at 1, so subtracting 499 gives back the path's own x. At
  // 120 points in 60 frames, the first frame lands on point 2.
  for (int frame = 0; frame < 60; ++frame) frames(1), seen.push_back(walker.x() - 499);
  EXPECT_EQ(seen.front(), 2);
  EXPECT_EQ(seen[1], 4);
  EXPECT_EQ(seen.back(), 120);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(engine.frameListenerCount(), 0);
}

TEST_F(CurveTransition, RewindAndMirrorStartWhereTheObjectStands) {
  const struct {
    Options options;
    double endX;
  } cases[] = {
      {{.isRewind = true}, 500 - 119},
      {{.mirrorPointX = -1}, 500 - 119},
      {{.isRewind = true, .mirrorPointX = -1}, 500 + 119},
  };
  // The options are copied out of the table so that the path can be added to them. Rewinding and
  // mirroring each turn the displacement of 119 round, and together they cancel out.
  for (auto [options, endX] : cases) {
    walker.setPosition(500, 300);
    options.pathPoint_T = straightPath();
    to(walker, options);
    frames(61);
    EXPECT_EQ(walker.x(), endX);
    EXPECT_EQ(walker.y(), 300);
  }
}

TEST_F(CurveTransition, AxisTurnsTheScaleWithTheDirectionOfTravel) {
  std::vector<Vec2> there{{0, 0}, {10, 0}, {20, 0}, {10, 0}, {0, 0}};
  walker.setXScale(2);
  // Five points in about five frames is one point a frame, so the third frame reaches the turn at
  // 20. The sign flips there while the size of 2 is kept.
  to(walker, {.pathPoint_T = there, .time = 5 * 1000ms / 60, .axisX = 1});
  frames(1);
  EXPECT_EQ(walker.xScale(), 2);
  frames(2);
  EXPECT_EQ(walker.xScale(), -2);

  walker.setXScale(2);
  to(walker, {.pathPoint_T = there, .time = 5 * 1000ms / 60});
  frames(6);
  EXPECT_EQ(walker.xScale(), 2);
}

TEST_F(CurveTransition, PausesAndCancelsByTagOrAll) {
  const Shape other = newCircle(stage(), 5);
  to(walker, {.pathPoint_T = straightPath(), .tag = "a"});
  to(other, {.pathPoint_T = straightPath()});
  frames(5);
  onPause("a");
  const double held = walker.x();
  frames(5);
  EXPECT_EQ(walker.x(), held);
  EXPECT_GT(other.x(), 10);
  // Without a tag the pause reaches the untagged walk as well.
  onPause();
  const double otherHeld = other.x();
  frames(5);
  EXPECT_EQ(other.x(), otherHeld);
  onResume();
  onResume("a");
  frames(1);
  EXPECT_GT(walker.x(), held);

  onCancel("a");
  // One frame is stepped before the position is read, which gives the cancel a chance to take
  // effect on the walk's next step.
  frames(1);
  const double cancelled = walker.x();
  frames(1);
  EXPECT_EQ(walker.x(), cancelled);
  EXPECT_EQ(engine.frameListenerCount(), 1);
  onCancel();  // Ends the one left.
  frames(1);
  EXPECT_EQ(engine.frameListenerCount(), 0);
}

TEST_F(CurveTransition, ACancelWithNothingRunningEndsTheNextWalk) {
  // The cancel is not lost when nothing runs: it waits and stops the next walk before it moves or
  // completes. A needless onCancel() therefore costs the caller the following walk.
  onCancel();
  to(walker, {.pathPoint_T = straightPath(), .onComplete = countCompletion()});
  frames(70);
  EXPECT_EQ(walker.position(), (Vec2{500, 300}));
  EXPECT_EQ(completed, 0);
}

TEST_F(CurveTransition, WaitsForItsDelayAndComplainsWithoutAPath) {
  to(walker, {.pathPoint_T = straightPath(), .delay = 500ms});
  wait(500ms);
  EXPECT_EQ(walker.x(), 500);
  frames(1);
  // The first step after the delay lands on point 2, one unit from the start.
  EXPECT_EQ(walker.x(), 501);

  fake.console.clear();
  bool started = false;
  to(walker, {.onStart = [&] { started = true; }});
  EXPECT_EQ(fake.console, std::vector<std::string>{"pathPoint_T is nil!!"});
  EXPECT_FALSE(started);
}

TEST_F(CurveTransition, ATimeOfNoneOrLessEndsOnTheFirstStep) {
  for (const bool isRewind : {false, true}) {
    walker.setPosition(500, 300);
    // Even with no time to walk in, the object goes straight to the end of its path and completion
    // is reported, once for each of the two rounds.
    to(walker, {.pathPoint_T = straightPath(), .time = -1000ms, .isRewind = isRewind, .onComplete = countCompletion()});
    frames(1);
    EXPECT_EQ(walker.x(), isRewind ? 500 - 119 : 500 + 119) << isRewind;
  }
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(engine.frameListenerCount(), 0);
}

TEST_F(CurveTransition, EndsWithItsObject) {
  to(walker, {.pathPoint_T = straightPath(), .onComplete = countCompletion()});
  frames(10);
  // Removal ends the walk without calling onComplete, so cleanup that must happen cannot rely on
  // that callback.
  walker.remove();
  frames(60);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(engine.frameListenerCount(), 0);
}

}  // namespace
}  // namespace qox::curveTransition
