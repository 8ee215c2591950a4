/*
 * Checks outlines in two ways: free functions that return corner points are compared number by
 * number, and shapes built on the simulated stage are measured by their bounding box. Coordinates
 * have y growing downwards, so a negative y lies above the centre. The cases cover default
 * options, options held within bounds, and how many points an arc is drawn with.
 */
#include <gtest/gtest.h>

#include "display_fixture.hpp"
#include "qox/display/arcs.hpp"
#include "qox/display/mPolygon.hpp"
#include "qox/globals/fun/vectors.hpp"

namespace qox {
namespace {

using Shapes = DisplayTest;

TEST_F(Shapes, EachShapeHasTheBoxItsOptionsGive) {
  const struct {
    const char* name;
    Shape shape;
    Vec2 size;
  } cases[] = {
      {"triangle of 300", shapeEquilateral(), {260, 225}},
      {"square of 100", shapeEquilateral({.vertices = 4, .radius = 100}), {100, 100}},
      {"trapezoid", shapeTrapezoid({.top = 300, .bottom = 200}), {300, 300}},
      {"rhombus", shapeRhombus(), {200, 400}},
      {"parallelogram", shapeParallelogram(), {450, 300}},
      {"star", shapeStar(), {210, 200}},
      {"oval", shapeOval(), {200, 300}},
      {"slice", shapeArc(), {150, 150}},
  };
  // The half unit of slack covers rounded sizes: an equilateral triangle 225 high is 259.8 wide,
  // listed as 260.
  for (const auto& each : cases) EXPECT_TRUE(near(each.shape.size(), each.size, 0.5)) << each.name;
}

TEST(ShapeOutlines, TheTriangleHoldsItsApexAngleWithinBounds) {
  // The angle is held between 1 and 170, so 200 gives the outline of 170 and 0 that of 1.
  EXPECT_EQ(triangleVertices({.angle = 200}), triangleVertices({.angle = 170}));
  EXPECT_EQ(triangleVertices({.angle = 0}), triangleVertices({.angle = 1}));
  // The default apex is a right angle: 150 above the base, with the base reaching 150 to either
  // side.
  EXPECT_EQ(triangleVertices({}), (std::vector<Vec2>{{0, -150}, {150, 0}, {-150, 0}}));
}

TEST(ShapeOutlines, TheTrapezoidMovesTheCornersOfItsShorterEdgeIn) {
  // The wider edge keeps its full width of 300, from -150 to 150, and the narrower one is centred:
  // 200 gives -100 to 100.
  EXPECT_EQ(trapezoidVertices({.top = 300, .bottom = 200}),
            (std::vector<Vec2>{{-150, -150}, {-100, 150}, {100, 150}, {150, -150}}));
  EXPECT_EQ(trapezoidVertices({.top = 200, .bottom = 300}),
            (std::vector<Vec2>{{-100, -150}, {-150, 150}, {150, 150}, {100, -150}}));
}

TEST(ShapeOutlines, AStarAlternatesItsTwoDistancesFromStraightUp) {
  // Five points make ten corners, tips at even indexes and notches at odd ones. The rate of 0.5
  // puts the notches at half of 100.
  const std::vector<Vec2> star = pointedStarVertices({.radius_2_rate = 0.5, .pointed = 5});
  ASSERT_EQ(star.size(), 10u);
  EXPECT_TRUE(near(star[0], {0, -100}));
  for (std::size_t i = 0; i < star.size(); ++i) EXPECT_NEAR(star[i].length(), i % 2 ? 50 : 100, 1e-9);
  // An inner distance of 0 comes out as 10, so the notches do not all meet in the centre.
  EXPECT_NEAR(pointedStarVertices({.radius_2 = 0})[1].length(), 10, 1e-9);
}

TEST_F(Shapes, ATinyHeartIsBuiltAsOneOfTwentyAndRoundLobesBulgeOut) {
  EXPECT_EQ(shapeHeart({.pixelSize = 5}).size(), shapeHeart({.pixelSize = 20}).size());
  // This makes 8.19, so the last check wants a point above -29.57.
  const double scale = 150 * 0.0546;
  // No lobe value means pointed lobes, drawn with ten corners and no curve.
  EXPECT_EQ(heartVertices(scale, std::nullopt).size(), 10u);
  double top = 0;
  // The smallest y is the highest point of the outline.
  for (const Vec2 point : heartVertices(scale, 15)) top = std::min(top, point.y);
  EXPECT_LT(top, -3 * scale - 5);  // Well above the corners of the pointed lobes.
}

TEST(ArcOutlines, ArcsSampleTheirWholeSweep) {
  // The counts fit steps of 0.02 radians with the starting point added: 6.28 / 0.02 is 314 steps,
  // so 315 points; 90 degrees is 1.5708 radians, 78 whole steps and 79 points.
  EXPECT_EQ(arcPoints({}).size(), 315u);  // 0 to 6.28 radians.
  EXPECT_EQ(arcPoints({.s = 0, .e = 90}).size(), 79u);
  EXPECT_TRUE(near(arcPoints({.w = 100, .h = 60, .s = 90, .e = 90})[0], {0, -30}));  // Maths angles: 90 is up.

  // Slice angles start from straight up, unlike those of arcPoints: -90 is left and 0 is up. One
  // point per degree makes 181, and the centre in front makes 182, so 0 degrees stands at index
  // 91.
  const std::vector<Vec2> upperHalf = arcSliceVertices(-90, 90, 50);
  ASSERT_EQ(upperHalf.size(), 182u);
  EXPECT_EQ(upperHalf[0], (Vec2{0, 0}));
  EXPECT_TRUE(near(upperHalf[1], {-50, 0}));
  EXPECT_TRUE(near(upperHalf[91], {0, -50}));
  EXPECT_EQ(arcSliceVertices(0, 10.5, 1).size(), 12u);  // A part degree is not drawn.
}

TEST_F(Shapes, AnArcLineStartsAtItsCentreAndStandsWhereItIsPut) {
  const Group arc = arcLine(stage(), {300, 200}, {.w = 100, .h = 100, .rotation = 45});
  EXPECT_EQ(arc.position(), (Vec2{300, 200}));
  EXPECT_EQ(arc.rotation(), 45);
  const Shape polygon = polygonArc(stage(), {300, 200}, {.w = 100, .h = 100});
  // Neither colour nor line width was passed, so these are the defaults.
  EXPECT_EQ(polygon.fillColor(), _C_);
  EXPECT_DOUBLE_EQ(polygon.strokeWidth(), 6);
}

}  // namespace
}  // namespace qox
