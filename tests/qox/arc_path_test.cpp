/*
 * Pins down arcs drawn between two points, with angles in compass degrees and y growing downwards.
 * The helper angleOf reads back the angle that compassPoint turns into a point, so the stepPath
 * tests can say where the first, middle and last points lie. The halfDegreePath tests compare
 * coordinates directly.
 */
#include "qox/extensions/arc_path.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace qox::arc {
namespace {

// The compass angle of a point seen from a centre, 0 to 360.
double angleOf(Vec2 center, Vec2 point) {
  // With x as the first argument and the upward distance as the second, the angle runs clockwise
  // from up: a point 10 to the right gives atan2(10, 0), which is 90. Points on the left come out
  // negative, hence the 360 added below.
  const double angle = degrees(std::atan2(point.x - center.x, center.y - point.y));
  return angle < 0 ? angle + 360 : angle;
}

TEST(CompassPoint, ZeroIsUpAndNinetyIsRight) {
  const struct {
    double angle;
    Vec2 expected;
  } cases[] = {{0, {0, -10}}, {90, {10, 0}}, {180, {0, 10}}, {270, {-10, 0}}};
  for (const auto& [angle, expected] : cases) {
    const Vec2 point = compassPoint({}, 10, angle);
    EXPECT_NEAR(point.x, expected.x, 1e-9) << angle;
    EXPECT_NEAR(point.y, expected.y, 1e-9) << angle;
  }
}

TEST(NearestAngle, FindsTheTenthAndNeverZero) {
  EXPECT_DOUBLE_EQ(nearestAngle({50, 0}, 50, {0, 0}), 270);
  EXPECT_DOUBLE_EQ(nearestAngle({50, 0}, 50, {100, 0}), 90);
  EXPECT_DOUBLE_EQ(nearestAngle({0, 0}, 100, {0, -100}), 0.1);  // 0.1 and 359.9 tie: the smaller wins.
  EXPECT_DOUBLE_EQ(nearestAngle({0, 0}, 100, compassPoint({}, 100, 135.4)), 135.4);
}

TEST(StepPath, GoesOverTheTopOfTheHalfCircleAndStopsAStepShort) {
  const Path path = stepPath({0, 0}, {100, 0}, 3, true, 0);
  EXPECT_EQ(path.center, (Vec2{50, 0}));
  EXPECT_EQ(path.radius, 50);
  // From 270 over the top to 90 is 180 degrees, or 60 steps of 3. Neither end of the chord is in
  // the list, which leaves 59 points; index 29 is at 273 + 87 = 360, the top.
  ASSERT_EQ(path.points.size(), 59u);
  EXPECT_NEAR(angleOf(path.center, path.points.front()), 273, 1e-6);
  EXPECT_NEAR(angleOf(path.center, path.points[29]), 0, 1e-6);
  EXPECT_NEAR(angleOf(path.center, path.points.back()), 87, 1e-6);
  for (const Vec2 point : path.points) EXPECT_LE(point.y, 1e-9);  // Over the top: y grows downwards.
}

TEST(StepPath, OffsetMovesTheCentreSquareToTheChordWithinSixteenSteps) {
  const struct {
    int offset;
    Vec2 center;
  } cases[] = {{10, {50, -50}}, {-10, {50, 50}}, {16, {50, -80}}, {20, {50, -80}}, {-40, {50, 80}}};
  // On this chord one unit of offset moves the centre by 5, so 10 gives -50, and from 16 on it
  // stays at 80 either way.
  for (const auto& [offset, center] : cases) {
    const Path path = stepPath({0, 0}, {100, 0}, 3, true, offset);
    EXPECT_NEAR(path.center.x, center.x, 1e-9) << offset;
    EXPECT_NEAR(path.center.y, center.y, 1e-9) << offset;
  }
}

TEST(StepPath, CounterClockwiseGoesUnderneath) {
  const Path path = stepPath({0, 0}, {100, 0}, 3, false, 0);
  ASSERT_EQ(path.points.size(), 59u);
  EXPECT_NEAR(angleOf(path.center, path.points.front()), 267, 1e-6);
  EXPECT_NEAR(angleOf(path.center, path.points.back()), 93, 1e-6);
  for (const Vec2 point : path.points) EXPECT_GE(point.y, -1e-9);
}

TEST(StepPath, ShortOrEndlessCases) {
  EXPECT_TRUE(stepPath({20, 20}, {20, 20}, 3, true, 0).points.empty());
  const Path stuck = stepPath({0, 0}, {100, 0}, 0, true, 0);  // A step of 0 never arrives.
  // The walk is cut off at 361 points, the last still on the start.
  ASSERT_EQ(stuck.points.size(), 361u);
  EXPECT_NEAR(stuck.points.back().x, 0, 1e-9);
}

TEST(HalfDegreePath, RunsEveryHalfDegreeFromStartToEnd) {
  const Path path = halfDegreePath({0, 0}, {100, 0}, true, 0);
  ASSERT_EQ(path.points.size(), 361u);
  EXPECT_NEAR(path.points.front().x, 0, 1e-9);
  EXPECT_NEAR(path.points[180].y, -50, 1e-9);  // The top, half way.
  EXPECT_NEAR(path.points.back().x, 100, 1e-9);
  EXPECT_NEAR(path.points.back().y, 0, 1e-9);
}

TEST(HalfDegreePath, OffsetPutsTheCentreBelowALeftToRightChord) {
  // The sign is the reverse of stepPath's: an offset of 10 gives y 10 here and -50 there.
  EXPECT_NEAR(halfDegreePath({0, 0}, {100, 0}, true, 10).center.y, 10, 1e-9);
  const Path under = halfDegreePath({0, 0}, {100, 0}, false, 0);
  EXPECT_NEAR(under.points[180].y, 50, 1e-9);
}

}  // namespace
}  // namespace qox::arc
