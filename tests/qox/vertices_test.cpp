/*
 * Checks functions that turn a few numbers into lists of points: thinning, arcs, curves and
 * regular outlines. Arcs and curves take a least distance between points, so their lists are
 * thinned as well. y grows downwards, which makes a positive turn clockwise on the screen and puts
 * "above" at smaller y.
 */
#include <gtest/gtest.h>

#include "display_fixture.hpp"
#include "qox/globals/fun/vectors.hpp"
#include "qox/globals/fun/vertices.hpp"

namespace qox {
namespace {

// In the first case (10, 0) is only 10 from the last kept point and goes, (40, 0) is 40 from it
// and stays, and (45, 0) stays because it is the last, though only 5 away.
TEST(Thinning, KeepsPointsFarEnoughFromTheLastKeptAndAlwaysTheLast) {
  const struct {
    std::vector<Vec2> points, kept;
  } cases[] = {
      {{{0, 0}, {10, 0}, {40, 0}, {45, 0}}, {{0, 0}, {40, 0}, {45, 0}}},
      {{{0, 0}, {10, 0}, {40, 0}}, {{0, 0}, {40, 0}}},  // The last was kept already: not twice.
      {{{0, 0}}, {{0, 0}}},
      {{}, {}},
  };
  for (const auto& each : cases) EXPECT_EQ(f_getDistanceVertices(each.points, 30), each.kept);
}

// Adds up the turns between neighbouring points as seen from the centre, positive for clockwise.
// Each turn is brought into -180 to 180, so going from 350 to 10 counts as 20 and not as -340.
// Neighbours must therefore lie less than half a turn apart.
double sweepOf(const std::vector<Vec2>& arc, Vec2 center) {
  double sweep = 0;
  for (std::size_t i = 1; i < arc.size(); ++i) {
    double turn = f_twoPointRotation(center, arc[i]) - f_twoPointRotation(center, arc[i - 1]);
    if (turn < -180) turn += 360;
    if (turn > 180) turn -= 360;
    sweep += turn;
  }
  return sweep;
}

TEST(ArcThroughTwoPoints, ClockwiseGoesTheLongWayOverItsCentreAndTheOtherWayMakesAShallowCap) {
  const std::vector<Vec2> longWay = f_twoPointArcVertices({0, 0}, {100, 0});
  ASSERT_GT(longWay.size(), 2u);
  EXPECT_TRUE(near(longWay.front(), {0, 0}, 0.01));
  EXPECT_TRUE(near(longWay.back(), {100, 0}, 2.5));  // Up to a degree short on a radius of 112.
  // Seen from (50, -100) the chord spans 2 · atan(50 / 100), about 53 degrees, which leaves about
  // 307 for the long way.
  EXPECT_NEAR(sweepOf(longWay, {50, -100}), 306, 1);
  // The last gap is left out, since the last point is kept however close it is.
  for (std::size_t i = 1; i + 1 < longWay.size(); ++i) EXPECT_GE(f_twoPointLength(longWay[i - 1], longWay[i]), 30);
  for (const Vec2 point : longWay) EXPECT_LT(point.y, 0.01);  // Over the top of the centre, above the chord.

  const std::vector<Vec2> cap = f_twoPointArcVertices({0, 0}, {100, 0}, 100, false, 1);
  EXPECT_NEAR(sweepOf(cap, {50, -100}), -53, 1);
  double deepest = 0;
  for (const Vec2 point : cap) deepest = std::max(deepest, point.y);
  // The radius of 111.8 less the 100 from centre to chord.
  EXPECT_NEAR(deepest, 11.8, 0.2);
}

TEST(ArcThroughTwoPoints, AChordPointingUpAndLeftSweepsAsFarAsOnePointingRight) {
  const Vec2 to{-70.71, -70.71};
  // f_twoPointRotation gives 0 for a chord to the right and f_angle2Vec takes 0 as up, so together
  // they point at right angles to the chord, here to a centre near (-106, 35).
  const Vec2 center = f_twoPointMiddle({0, 0}, to) + f_angle2Vec(f_twoPointRotation({0, 0}, to)) * 100;
  EXPECT_NEAR(sweepOf(f_twoPointArcVertices({0, 0}, to, 100, true, 1), center), 306, 1);
}

TEST_F(DisplayTest, ACurveTakesEachMissingPointFromItsOwnDefault) {
  const std::vector<Vec2> curve = f_twoPointCurveVertices({.x1 = 0, .y1 = 0, .x2 = 100, .minDistance = 1});
  ASSERT_FALSE(curve.empty());
  EXPECT_TRUE(near(curve.front(), {9.5, 12.5}));  // At t = 0.01, bent towards the control point (480, 630).
  EXPECT_NEAR(curve.back().y, 320, 7);            // Towards (100, 320), not (100, 0).
  // With next to no least distance nothing is thinned away: t runs from 0.01 to 0.99, without
  // either end.
  EXPECT_EQ(f_twoPointCurveVertices({.minDistance = 0.001}).size(), 99u);
}

TEST(RegularOutlines, CornersStartStraightUpAndGoClockwise) {
  // The default is three corners on a radius of 150, rounded to whole units: 150 · sin 120° =
  // 129.9 becomes 130. The second argument is the full width, so 100 gives a radius of 50.
  EXPECT_EQ(f_shapeEquilateralVertices(), (std::vector<Vec2>{{0, -150}, {130, 75}, {-130, 75}}));
  EXPECT_EQ(f_shapeEquilateralVertices(4, 100), (std::vector<Vec2>{{0, -50}, {50, 0}, {0, 50}, {-50, 0}}));
  // The line form repeats its first corner to close the outline.
  EXPECT_EQ(f_lineEquilateralVertices(4, 100), (std::vector<Vec2>{{0, -50}, {50, 0}, {0, 50}, {-50, 0}, {0, -50}}));

  // Outer and inner corners take turns every 36 degrees.
  const std::vector<Vec2> star = f_shapeStarVertices(5, 30, 15);
  ASSERT_EQ(star.size(), 10u);
  EXPECT_TRUE(near(star[0], {0, -30}));
  EXPECT_TRUE(near(star[1], f_angle2Vec(36) * 15));
  EXPECT_GT(star[2].x, 0);  // Clockwise: the second point lies to the right.
}

}  // namespace
}  // namespace qox
