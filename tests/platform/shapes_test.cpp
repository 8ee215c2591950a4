/*
 * Draws rectangles, circles, polygons and lines on the headless screen and checks single pixels on
 * either side of their edges. A test builds a list, draws it through the fixture and then reads
 * pixels with at(). Content units equal pixels here, so the expected places follow directly from
 * the shapes' coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render_fixture.hpp"

namespace testing_support {
namespace {

using platform::Color;
using platform::DrawItem;
using platform::ItemKind;

class ShapesTest : public RenderTest {
 protected:
  // How many pixels are neither the background nor full red.
  int partialPixels() const {
    // Looks at red alone, so it only means something for shapes with full red on a background
    // without any.
    int count = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) count += at(x, y).r > 0 && at(x, y).r < 255;
    }
    return count;
  }
};

// The box spans 10 to 40 by 20 to 30, so its last pixel is (39, 29), and 40 and 30 are already
// outside. Green 0x80 is 128.
TEST_F(ShapesTest, SolidRectCoversExactlyItsPixels) {
  auto list = screenList();
  list.items.push_back(rectItem(10, 20, 30, 10, Color::hex(0xff8000)));
  draw(list);
  EXPECT_EQ(at(10, 20).r, 255);
  EXPECT_EQ(at(10, 20).g, 128);
  EXPECT_EQ(at(39, 29).r, 255);
  EXPECT_EQ(at(9, 20).r, 0);
  EXPECT_EQ(at(40, 20).r, 0);
  EXPECT_EQ(at(10, 30).r, 0);
  EXPECT_EQ(partialPixels(), 0) << "a rectangle on whole pixels has crisp edges";
}

TEST_F(ShapesTest, TranslucentColourBlendsOverWhatIsBeneath) {
  auto list = screenList();
  list.items.push_back(rectItem(0, 0, 20, 20, Color::hex(0x0000ff)));
  list.items.push_back(rectItem(0, 0, 20, 20, Color{1, 0, 0, 0.5}));
  draw(list);
  // Half of 255 is 127.5, so the tolerance of 1 lets either rounding pass.
  EXPECT_NEAR(at(5, 5).r, 128, 1);
  EXPECT_NEAR(at(5, 5).b, 127, 1);
}

TEST_F(ShapesTest, SlantedEdgesHaveAnAlphaFringe) {
  auto list = screenList();
  auto turned = rectItem(0, 0, 30, 30, Color::hex(0xff0000));
  // Replaces the whole transform, the place given to rectItem included: the square is turned by
  // half a radian about the screen's centre.
  turned.toContent = {
      .a = std::cos(0.5), .b = std::sin(0.5), .c = -std::sin(0.5), .d = std::cos(0.5), .tx = 48, .ty = 32};
  list.items.push_back(turned);
  draw(list);
  // Four edges of about 30 pixels, each crossing a pixel-wide band of partial cover.
  EXPECT_GT(partialPixels(), 60);
  EXPECT_EQ(at(48, 32).r, 255);
  EXPECT_EQ(at(2, 2).r, 0);
}

// The box is 60 by 20, so the largest radius is 10, and asking for 1000 must draw the same curve
// as asking for 10. Row 12 is compared because it crosses the rounded corner.
TEST_F(ShapesTest, CornerRadiusClampsToHalfTheShorterSide) {
  auto drawRounded = [&](double radius) {
    auto list = screenList();
    auto rounded = rectItem(10, 10, 60, 20, Color::hex(0xff0000));
    rounded.kind = ItemKind::RoundedRect;
    rounded.cornerRadius = radius;
    list.items.push_back(rounded);
    draw(list);
  };
  drawRounded(1000);
  EXPECT_EQ(at(10, 10).r, 0) << "the corner is cut away";
  EXPECT_EQ(at(11, 20).r, 255) << "the end is a half circle reaching the box";
  EXPECT_EQ(at(40, 10).r, 255);
  std::vector<int> clamped;
  for (int x = 8; x < 20; ++x) clamped.push_back(at(x, 12).r);
  drawRounded(10);
  for (int x = 8; x < 20; ++x) EXPECT_EQ(at(x, 12).r, clamped[std::size_t(x - 8)]) << x;
}

TEST_F(ShapesTest, ConcavePolygonLeavesItsNotchesEmpty) {
  // A U: two arms joined at the bottom, around the origin.
  const std::vector<double> outline{-20, -20, -10, -20, -10, 10, 10, 10, 10, -20, 20, -20, 20, 20, -20, 20};
  auto list = screenList();
  // The points are relative to the box's centre, here (48, 32), so the notch covers x from 38 to
  // 58 and y from 12 to 42.
  auto polygon = rectItem(28, 12, 40, 40, Color::hex(0xff0000));
  polygon.kind = ItemKind::Polygon;
  polygon.points = outline;
  list.items.push_back(polygon);
  draw(list);
  EXPECT_EQ(at(48, 20).r, 0) << "inside the notch";
  EXPECT_EQ(at(33, 15).r, 255) << "left arm";
  EXPECT_EQ(at(63, 15).r, 255) << "right arm";
  EXPECT_EQ(at(48, 48).r, 255) << "the bottom";
}

TEST_F(ShapesTest, PolygonOutlineIsKeptWhileTheRevisionHolds) {
  std::vector<double> outline{-10, -10, 10, -10, 10, 10, -10, 10};
  std::shared_ptr<void> cache;
  auto list = screenList();
  auto polygon = rectItem(38, 22, 20, 20, Color::hex(0xff0000));
  polygon.kind = ItemKind::Polygon;
  polygon.points = outline;
  polygon.cache = &cache;
  polygon.revision = 1;
  list.items.push_back(polygon);
  draw(list);
  ASSERT_TRUE(cache);
  outline = {-20, -10, 10, -10, 10, 10, -20, 10};  // Wider to the left, but the tree says nothing changed.
  draw(list);
  // Pixel 30 lies 18 left of the centre: outside the old edge at -10, inside the new one at -20.
  // It stays empty as long as the revision is 1.
  EXPECT_EQ(at(30, 32).r, 0);
  // The list holds its own copy of the item, so the revision is raised there and not on `polygon`.
  list.items[0].revision = 2;
  draw(list);
  EXPECT_EQ(at(30, 32).r, 255);
}

// A stroke of 4 on the edge at x = 20 reaches 2 to each side, covering pixels 18 to 21.
TEST_F(ShapesTest, StrokeIsCentredOnTheOutline) {
  auto list = screenList();
  auto boxed = rectItem(20, 20, 40, 20, Color::hex(0x0000ff));
  boxed.strokeWidth = 4;
  boxed.strokeColor = Color::hex(0xff0000);
  list.items.push_back(boxed);
  draw(list);
  EXPECT_EQ(at(18, 30).r, 255) << "outside the edge";
  EXPECT_EQ(at(21, 30).r, 255) << "inside the edge";
  EXPECT_EQ(at(17, 30).r, 0);
  EXPECT_EQ(at(23, 30).b, 255) << "the fill within";
  EXPECT_EQ(at(23, 30).r, 0);
}

// The circle has its centre at (35, 35) and a radius of 15, so its top edge runs through y = 20. A
// fill with no alpha must not make the whole item be passed over.
TEST_F(ShapesTest, StrokeShowsWithAClearFill) {
  auto list = screenList();
  auto ring = rectItem(20, 20, 30, 30, Color{1, 1, 1, 0});
  ring.kind = ItemKind::Circle;
  ring.strokeWidth = 2;
  ring.strokeColor = Color::hex(0xff0000);
  list.items.push_back(ring);
  draw(list);
  EXPECT_EQ(at(35, 20).r, 255);
  EXPECT_EQ(at(35, 35).r, 0);
}

// On screen the way runs (20, 20), (60, 20), (60, 50), with 3 to each side. At the corner, the
// centre of pixel (61, 18) is about 2.1 from the point and is covered; that of (62, 17) is about
// 3.5 away, which only a mitred corner would fill.
TEST_F(ShapesTest, LineIsAWideBandAlongItsPointsWithRoundJoins) {
  const std::vector<double> way{0, 0, 40, 0, 40, 30};
  auto list = screenList();
  DrawItem line{.kind = ItemKind::Line,
                .toContent = {.tx = 20, .ty = 20},
                .points = way,
                .strokeWidth = 6,
                .strokeColor = Color::hex(0xff0000)};
  list.items.push_back(line);
  draw(list);
  EXPECT_EQ(at(40, 18).r, 255) << "along the first stretch";
  EXPECT_EQ(at(58, 40).r, 255) << "along the second";
  EXPECT_EQ(at(40, 24).r, 0) << "beside it";
  EXPECT_EQ(at(61, 18).r, 255) << "the join bulges round the corner";
  EXPECT_EQ(at(62, 17).r, 0) << "but is not mitred";
}

}  // namespace
}  // namespace testing_support
