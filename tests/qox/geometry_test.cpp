/*
 * Checks the geometry helpers: angles and directions, points along a line, scaling to a wanted
 * size, picture fills and the places where things leave the screen. Most tests run a small table
 * of inputs with the expected results worked out by hand. The pictures have simple proportions,
 * which keeps that arithmetic easy, and y grows downwards throughout.
 */
#include <gtest/gtest.h>

#include "display_fixture.hpp"
#include "qox/globals/fun/fills.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun/screen_edges.hpp"
#include "qox/globals/fun/vectors.hpp"

namespace qox {
namespace {

// The two helpers use different zeros: f_angle2Vec starts at up, f_twoPointRotation at right. The
// same downward direction is thus 180 for one and 90 for the other, and straight up comes back as
// -90, not 270.
TEST(Angles, CompassDegreesPointUpThenClockwiseAndDisplayDegreesPointRight) {
  EXPECT_TRUE(near(f_angle2Vec(0), {0, -1}));
  EXPECT_TRUE(near(f_angle2Vec(90), {1, 0}));
  EXPECT_TRUE(near(f_angle2Vec(180), {0, 1}));
  EXPECT_TRUE(near(f_angle2Vec(270), {-1, 0}));
  EXPECT_DOUBLE_EQ(f_twoPointRotation({0, 0}, {0, 10}), 90);
  EXPECT_DOUBLE_EQ(f_twoPointRotation({0, 0}, {-10, 0}), 180);
  EXPECT_DOUBLE_EQ(f_twoPointRotation({0, 0}, {0, -10}), -90);
}

// From (0, 0) to (30, 40) is 50 long, so a gap of 25 gives steps of (15, 20) and lands on the end.
// Over a length of 40 a gap of 18 stops at 36, since the next point would be at 54, and the end is
// not added.
TEST(PointsBetween, StepByTheGapAndReachTheEndOnlyOnAWholeNumberOfGaps) {
  const struct {
    Vec2 from, to;
    double gap;
    std::vector<Vec2> points;
  } cases[] = {
      {{0, 0}, {0, 36}, 18, {{0, 0}, {0, 18}, {0, 36}}},
      {{0, 0}, {30, 40}, 25, {{0, 0}, {15, 20}, {30, 40}}},
      {{0, 0}, {0, 40}, 18, {{0, 0}, {0, 18}, {0, 36}}},
      {{5, 5}, {5, 5}, 9, {{5, 5}}},
      {{0, 0}, {10, 0}, 0, {{0, 0}}},  // No gap: the first point, not an endless list.
  };
  for (const auto& each : cases) {
    const std::vector<Vec2> points = f_everyPointBetweenTwoPoints(each.from, each.to, each.gap);
    // Stops the test on a wrong count, because the loop below would otherwise read past the
    // shorter list.
    ASSERT_EQ(points.size(), each.points.size());
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(near(points[i], each.points[i]));
  }
}

using Scaling = DisplayTest;

// The tall picture is 300 by 400, so its diagonal is 500. A size of 3 gives 0.006, rounded to
// 0.01, while 2 gives 0.004, which rounds to 0 and makes the picture vanish.
TEST_F(Scaling, APixelSizeIsTheScaledDiagonalWithTheScaleRoundedToTwoDecimals) {
  const struct { double pixelSize, scale; } cases[] = {{250, 0.5}, {100, 0.2}, {10, 0.02}, {3, 0.01}, {2, 0}};
  for (const auto& each : cases) {
    const Shape picture = newImage(stage(), "images/tall.png");
    f_objScaleToPixelSize(picture, each.pixelSize);
    EXPECT_DOUBLE_EQ(picture.xScale(), each.scale) << each.pixelSize;
    EXPECT_DOUBLE_EQ(picture.yScale(), each.scale) << each.pixelSize;
  }
  const Shape picture = newImage(stage(), "images/tall.png");
  f_objScaleToPixelSize(picture, 250);
  EXPECT_DOUBLE_EQ(scaledSizeOf(picture).sW, 150);
  EXPECT_DOUBLE_EQ(scaledSizeOf(picture).sH, 200);
}

TEST_F(Scaling, WidthAndHeightRoundTheirScaleTooAndAnEmptyObjectStaysAsItIs) {
  const Shape rect = newRect(stage(), 300, 50);
  f_objScaleToWidthSize(rect, 100);
  // 100 / 300 is rounded to 0.33, so the width comes to 99 and not the 100 asked for.
  EXPECT_DOUBLE_EQ(rect.xScale(), 0.33);
  EXPECT_DOUBLE_EQ(scaledSizeOf(rect).sW, 99);
  f_objScaleToHeightSize(rect, 100);
  EXPECT_DOUBLE_EQ(rect.yScale(), 2);

  // An empty group has no diagonal to divide by, so it must keep the scale it had.
  const Group empty = newGroup(stage()).scaled(0.7);
  f_objScaleToPixelSize(empty, 100);
  EXPECT_DOUBLE_EQ(empty.xScale(), 0.7);
  f_objScaleToPixelSize(Object(), 100);  // A stale handle: nothing to do, nothing to crash.
}

using Fills = DisplayTest;

// The longer side of the picture fills the square and the other follows: for the picture of 300 by
// 400 the width becomes 100 * 300 / 400 = 75.
TEST_F(Fills, AResizingFillGivesASquareShapeThePicturesProportions) {
  const struct {
    const char* picture;
    Vec2 size;
  } cases[] = {{"images/wide.png", {100, 50}}, {"images/tall.png", {75, 100}}, {"images/square.png", {100, 100}}};
  for (const auto& each : cases) {
    const Shape shape = newRect(stage(), 100, 100);
    f_fillShapeImgReSize(shape, each.picture);
    EXPECT_EQ(shape.size(), each.size) << each.picture;
    EXPECT_EQ(shape.imagePath(), each.picture);
  }
}

TEST_F(Fills, AMissingPictureLeavesTheShapeAsItWas) {
  const Shape shape = newRect(stage(), 100, 100);
  f_fillShapeImgReSize(shape, "images/none.png");
  f_fillShapeImgSize(shape, "images/none.png");
  EXPECT_EQ(shape.size(), (Vec2{100, 100}));
  EXPECT_EQ(shape.imagePath(), "");
  // Unlike the resizing fill, this one gives the shape the picture's own size, whatever the shape
  // measured before.
  f_fillShapeImgSize(shape, "images/wide.png");
  EXPECT_EQ(shape.size(), (Vec2{200, 100}));
}

using ScreenEdges = DisplayTest;

// The test screen is the content itself, 960 by 640 with no letterbox: its corners lie at about 56.31, 123.69,
// 236.31 and 303.69 compass degrees from the centre.
TEST_F(ScreenEdges, ARayFromTheCentreMeetsTheEdgeOfItsSector) {
  // Angles wrap, so 400 meets the same point as 40, and -90 the same as 270. A positive margin
  // moves the point out beyond the edge, to y = -100, and a negative one moves it in, from x = 960
  // to 860.
  const struct {
    double angle, margin;
    Vec2 point;
  } cases[] = {
      {0, 0, {480, 0}},      {90, 0, {960, 320}}, {180, 0, {480, 640}}, {270, 0, {0, 320}},  {-90, 0, {0, 320}},
      {0, 100, {480, -100}}, {45, 0, {887.9, 0}}, {400, 0, {850.8, 0}}, {40, 0, {850.8, 0}}, {90, -100, {860, 320}},
  };
  for (const auto& each : cases) {
    // The expected points are rounded to one decimal, hence the tolerance of 0.1.
    EXPECT_TRUE(near(f_screenEdgeVertices(each.angle, each.margin), each.point, 0.1)) << each.angle;
  }
}

// Only the coordinate along the chosen axis changes. From x = 100 the left edge is nearer, giving
// 0 - 50, and from x = 600 the right one, giving 960 + 50. A y of 700, already below the screen,
// is passed through as it is.
TEST_F(ScreenEdges, AnObjectLeavesByTheNearerEdge) {
  EXPECT_EQ(f_screenEdgeOutside({100, 700}, 50), (Vec2{-50, 700}));
  EXPECT_EQ(f_screenEdgeOutside({600, 700}, 50), (Vec2{1010, 700}));
  EXPECT_EQ(f_screenEdgeOutside({100, 100}, 50, Orientation::Vertical), (Vec2{100, -50}));
  EXPECT_EQ(f_screenEdgeOutside({100, 500}, 50, Orientation::Vertical), (Vec2{100, 690}));
}

}  // namespace
}  // namespace qox
