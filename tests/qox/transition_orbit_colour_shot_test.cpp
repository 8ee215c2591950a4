/*
 * Exercises three effects on small circles: an orbit round a point, a blend between two colours
 * and a shot outwards at an angle. The two that take angles measure them differently: for the
 * orbit 0 is up and 90 is right, while for the shot 0 is right and 90 is up. Waits run a little
 * past each effect's length, so that the end values are in place when they are read.
 */
#include <cmath>

#include "qox/extensions/transition_circleAround.hpp"
#include "qox/extensions/transition_color.hpp"
#include "qox/extensions/transition_dot_roundAngle_shot.hpp"
#include "qox_fixture.hpp"

namespace qox::transition {
namespace {

constexpr double kNear = 1e-6;

class Transitions : public QoxTest {
 protected:
  Shape dot = newCircle(stage(), 5);
  int completed = 0;
  Callback countCompletion() {
    return [this] { ++completed; };
  }
};

TEST_F(Transitions, CircleAroundJumpsToTheTopAndTurnsOnceClockwise) {
  double rightmost = 0;
  dot.eachFrame([&] { rightmost = std::max(rightmost, dot.x()); });
  // With no options the centre is (480, 320) and the radius 123, and the dot stands at the top, y
  // = 197, before a frame has passed.
  circleAround(dot, {.onComplete = countCompletion()});
  EXPECT_NEAR(dot.x(), 480, kNear);
  EXPECT_NEAR(dot.y(), 320 - 123, kNear);
  wait(250ms);  // A quarter turn clockwise: to the right.
  EXPECT_NEAR(dot.x(), 480 + 123, 1);
  wait(760ms);
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(dot.x(), 480, kNear);
  EXPECT_NEAR(dot.y(), 320 - 123, kNear);
  EXPECT_EQ(engine.frameListenerCount(), 1);  // Only the test's own.
}

// The angle runs down from 90 to 0, a quarter turn back, not on through 270 degrees. Halfway, at
// 45, x is about 135.4; the long way round would have it left of the centre by then.
TEST_F(Transitions, CircleAroundFromNinetyToZeroTurnsBackToTheTop) {
  circleAround(dot, {.cpX = 100, .cpY = 100, .radius = 50, .startA = 90, .endA = 0, .time = 600ms});
  EXPECT_NEAR(dot.x(), 150, kNear);
  EXPECT_NEAR(dot.y(), 100, kNear);
  wait(300ms);
  EXPECT_NEAR(dot.x(), 100 + 50 * std::sin(radians(45)), 1e-3);
  EXPECT_LT(dot.y(), 100);
  wait(320ms);
  EXPECT_NEAR(dot.x(), 100, kNear);
  EXPECT_NEAR(dot.y(), 50, kNear);
}

TEST_F(Transitions, CircleAroundEndlessEndsWithItsObject) {
  circleAround(dot, {.iterations = kForever});
  wait(3s);
  EXPECT_EQ(engine.frameListenerCount(), 1);
  // An endless orbit has no completion to tidy up after it, so the object's removal must end both
  // the tween and the listener, within one frame.
  dot.remove();
  frames(1);
  EXPECT_EQ(engine.frameListenerCount(), 0);
  EXPECT_EQ(engine.tweenCount(), 0);
}

// Each channel moves in a straight line: green from 1 to 0.84 is 0.92 at half time, while channels
// that are equal at both ends do not change.
TEST_F(Transitions, FromToColorBlendsEachChannel) {
  const struct {
    FromToColorOptions options;
    Color halfway;
  } cases[] = {
      {{}, {0.5, 0.5, 0.5, 1}},
      {{.fromColor = {1, 1, 0, 1}, .toColor = {1, 0.84, 0, 1}}, {1, 0.92, 0, 1}},
  };
  for (const auto& [options, halfway] : cases) {
    const Shape blob = newCircle(stage(), 5);
    fromToColor(blob, options);
    wait(500ms);
    const Color colour = blob.fillColor();
    EXPECT_NEAR(colour.r, halfway.r, 1e-9);
    EXPECT_NEAR(colour.g, halfway.g, 1e-9);
    EXPECT_NEAR(colour.b, halfway.b, 1e-9);
    EXPECT_NEAR(colour.a, halfway.a, 1e-9);
    wait(510ms);
    EXPECT_EQ(blob.fillColor(), options.toColor);
  }
  // An empty object gets no transition, and the result tests false.
  EXPECT_FALSE(fromToColor(Object{}, {}));
}

TEST_F(Transitions, DotRoundAngleShotAtNinetyGoesStraightUp) {
  // The odd rotation and scale are there to be reset: the shot brings them to 0 and 1. Its default
  // radius of 200 takes y from 400 to 200.
  dot.setPosition(300, 400);
  dot.setRotation(30);
  dot.setScale(3);
  dot_roundAngle_shot(dot, {.startAngle = 90, .endAngle = 90, .onComplete = countCompletion()});
  wait(1010ms);
  EXPECT_NEAR(dot.x(), 300, kNear);
  EXPECT_NEAR(dot.y(), 200, kNear);
  EXPECT_EQ(dot.rotation(), 0);
  EXPECT_EQ(dot.scale(), (Vec2{1, 1}));
  EXPECT_EQ(completed, 1);
}

TEST_F(Transitions, DotRoundAngleShotLandsOnTheCircleWithinTheRange) {
  // The angle of a shot is not known beforehand, so many are fired and only the distance and the
  // quarter are checked.
  for (int shot = 0; shot < 20; ++shot) {
    const Shape spark = newCircle(stage(), 2).at(100, 100);
    dot_roundAngle_shot(spark, {.startAngle = 0, .endAngle = 90, .radius = 50, .time = 100ms});
    wait(120ms);
    EXPECT_NEAR((spark.position() - Vec2{100, 100}).length(), 50, 1e-6);
    EXPECT_GE(spark.x(), 100 - 1e-9);  // Right of the start and above it.
    EXPECT_LE(spark.y(), 100 + 1e-9);
  }
}

}  // namespace
}  // namespace qox::transition
