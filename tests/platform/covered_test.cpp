#include <gtest/gtest.h>

#include <vector>

#include "render_fixture.hpp"

namespace testing_support {
namespace {

using platform::Color;
using platform::DrawItem;
using platform::Fill;
using platform::ImageFill;

// What lies wholly under opaque rectangles drawn after it is left out, and the screen shows the same pixels.
class CoveredTest : public RenderTest {
 protected:
  static void SetUpTestSuite() {
    RenderTest::SetUpTestSuite();
    writePicture("solid.png", 8, 8, Rgba8{0, 200, 0, 255});
    writePicture("holed.png", 8, 8, [](int x, int y) { return Rgba8{0, 200, 0, x == 4 && y == 4 ? 0 : 255}; });
  }
};

TEST_F(CoveredTest, ItemsUnderOpaqueRectanglesAreLeftOut) {
  static const Fill solid = ImageFill{"solid.png"}, holed = ImageFill{"holed.png"};
  const Color blue{0, 0, 1, 1};
  const auto picture = [](const Fill& fill, double x, double width) {
    DrawItem item = rectItem(x, 0, width, kHeight, {});
    item.fill = &fill;
    return item;
  };
  const auto turned = [&] {
    DrawItem item = rectItem(-40, -40, 176, 144, blue);
    item.toContent = {.a = 0.995, .b = 0.0998, .c = -0.0998, .d = 0.995, .tx = 48, .ty = 32};
    return item;
  };
  struct Case {
    const char* name;
    std::vector<DrawItem> covers;
    bool isLeftOut;
  } cases[] = {
      {"a colour over the whole screen", {rectItem(0, 0, kWidth, kHeight, blue)}, true},
      {"an opaque picture", {picture(solid, 0, kWidth)}, true},
      {"two halves that meet", {rectItem(0, 0, 50, kHeight, blue), picture(solid, 50, kWidth - 50)}, true},
      {"two tiles that meet over it on a pixel's edge",
       {rectItem(0, 0, 25, kHeight, blue), picture(solid, 25, kWidth - 25)},
       true},
      {"two tiles that meet over it inside a pixel",
       {rectItem(0, 0, 25.5, kHeight, blue), picture(solid, 25.5, kWidth - 25.5)},
       false},
      {"a colour not quite opaque", {rectItem(0, 0, kWidth, kHeight, {0, 0, 1, 0.99})}, false},
      {"a picture with one clear texel", {picture(holed, 0, kWidth)}, false},
      {"a cover that stops short", {rectItem(0, 0, 40, kHeight, blue)}, false},
      {"a turned cover", {turned()}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto alone = screenList();
    alone.items = c.covers;
    draw(alone);
    const double coversFill = renderer().lastFilledPixels();
    std::vector<Rgba8> shown;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) shown.push_back(at(x, y));

    auto under = screenList();
    under.items = {rectItem(10, 10, 30, 30, {1, 0, 0, 1})};
    under.items.insert(under.items.end(), c.covers.begin(), c.covers.end());
    draw(under);
    EXPECT_EQ(renderer().lastFilledPixels() == coversFill, c.isLeftOut);
    if (!c.isLeftOut) continue;
    for (int y = 0, i = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x, ++i) {
        const Rgba8 p = at(x, y), q = shown[std::size_t(i)];
        ASSERT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a) << "at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace testing_support
