/*
 * Checks that the renderer saves fill for what cannot be seen without changing a pixel. The tests
 * draw a scene twice, once as a reference and once so that the saving may apply, then compare the
 * fill counters and the screen read back. The first test covers whole items under opaque
 * rectangles, the second the hidden part of a larger item, and the third a full-screen colour that
 * costs no fill at all. The cases that must not be saved matter as much, since they mark where
 * hiding would show.
 */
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
  // This static function hides the base's one of the same name, so the base's has to be called by
  // hand, and first. The pictures are written once for the suite.
  static void SetUpTestSuite() {
    RenderTest::SetUpTestSuite();
    writePicture("solid.png", 8, 8, Rgba8{0, 200, 0, 255});
    writePicture("holed.png", 8, 8, [](int x, int y) { return Rgba8{0, 200, 0, x == 4 && y == 4 ? 0 : 255}; });
    writePicture("sky.png", kWidth, kHeight, [](int x, int y) { return Rgba8{x * 2, y * 3, 200, 255}; });
    // A hill: clear above, a soft slope, then opaque across most of its lower part in a colour a texel, with a soft
    // edge on its right. A faint block in each top corner, which the copies two halvings down keep, draws it as its
    // whole box.
    writePicture("hill.png", 128, 128, hill);
    // The same with one clear texel in its opaque part, over where the red square lies.
    writePicture("holed_hill.png", 128, 128, [](int x, int y) { return x == 40 && y == 124 ? Rgba8{} : hill(x, y); });
  }

  // In row 50 the edge is (50 - 40) * 5 = 50: texels 0 to 49 are opaque, 50 to 55 have alpha 120
  // and the rest are clear. From row 64 down the edge stays at 112. Colours differ from texel to
  // texel, so a picture drawn shifted after being cut would not match.
  static Rgba8 hill(int x, int y) {
    const int edge = y >= 64 ? 112 : (y - 40) * 5;  // Where the opaque part ends in the row.
    const int alpha = y < 4 && (x < 4 || x >= 124) ? 1 : y < 40 ? 0 : x < edge ? 255 : x < edge + 6 ? 120 : 0;
    return {40 + x, 120 + y, (x * y) % 256, alpha};
  }

  // Every pixel of the screen as the last frame left it.
  std::vector<Rgba8> pixels() const {
    // Row by row, so index i is the pixel at i % kWidth, i / kWidth; the failure messages below
    // count on this order.
    std::vector<Rgba8> all;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) all.push_back(at(x, y));
    return all;
  }
};

// Exact, alpha included: the frames are compared with no tolerance.
bool operator==(const Rgba8& p, const Rgba8& q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }

TEST_F(CoveredTest, ItemsUnderOpaqueRectanglesAreLeftOut) {
  // Items keep a pointer to their fill, so the fills must outlive each draw; the lambda below must
  // not be given a temporary.
  static const Fill solid = ImageFill{"solid.png"}, holed = ImageFill{"holed.png"};
  const Color blue{0, 0, 1, 1};
  const auto picture = [](const Fill& fill, double x, double width) {
    DrawItem item = rectItem(x, 0, width, kHeight, {});
    item.fill = &fill;
    return item;
  };
  const auto turned = [&] {
    DrawItem item = rectItem(-40, -40, 176, 144, blue);
    // The cosine and sine of about 0.1 radians, a little under 6 degrees, so no side runs along
    // the pixel grid.
    item.toContent = {.a = 0.995, .b = 0.0998, .c = -0.0998, .d = 0.995, .tx = 48, .ty = 32};
    return item;
  };
  // The red rectangle drawn underneath spans 10 to 40 across. A seam at 50 misses it, while one at
  // 25 crosses it, so the two covers have to count together. At 25.5 each tile fills only half of
  // pixel column 25, and red could show through there.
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
    // The fill of the covers alone is the measure: if the same covers over the red rectangle cost
    // no more, the rectangle was not drawn.
    const double coversFill = renderer().lastFilledPixels();
    std::vector<Rgba8> shown;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) shown.push_back(at(x, y));

    auto under = screenList();
    under.items = {rectItem(10, 10, 30, 30, {1, 0, 0, 1})};
    under.items.insert(under.items.end(), c.covers.begin(), c.covers.end());
    draw(under);
    EXPECT_EQ(renderer().lastFilledPixels() == coversFill, c.isLeftOut);
    // Where red is not hidden the two pictures may rightly differ, so only the hidden cases are
    // compared.
    if (!c.isLeftOut) continue;
    for (int y = 0, i = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x, ++i) {
        const Rgba8 p = at(x, y), q = shown[std::size_t(i)];
        ASSERT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a) << "at " << x << ", " << y;
      }
    }
  }
}

TEST_F(CoveredTest, WhatOpaquePartsHideIsLeftOutAndWhatShowsIsDrawn) {
  // The same covers drawn with a fill effect that changes nothing hide nothing: the reference.
  ASSERT_TRUE(renderer().registerEffect({.name = "same"}));
  static const Fill sky = ImageFill{"sky.png"}, hill = ImageFill{"hill.png"}, holedHill = ImageFill{"holed_hill.png"};
  const auto picture = [](const Fill& fill, double x, double y, double width, double height) {
    DrawItem item = rectItem(x, y, width, height, {});
    item.fill = &fill;
    return item;
  };
  DrawItem turned = picture(hill, 0, 0, kWidth, kHeight);
  turned.toContent = {.a = 0.995, .b = 0.0998, .c = -0.0998, .d = 0.995, .tx = 48, .ty = 32};
  DrawItem quarterTurned = picture(hill, 0, 0, kHeight, kWidth);  // Its opaque part on the left.
  // The turn takes (x, y) to (-y, x), which is why width and height are swapped above. The half in
  // 48.5 puts the edges in the middle of pixels.
  quarterTurned.toContent = {.a = 0, .b = 1, .c = -1, .d = 0, .tx = 48.5, .ty = 32};
  DrawItem faint = picture(hill, 0, 0, kWidth, kHeight);
  faint.color.a = 0.99;
  // The rounded corners cannot hide what is below them, but the 56 by 48 part between them is
  // already 2688 pixels, well past the 500 asked for below.
  DrawItem card = rectItem(8, 8, 80, 48, {0.9, 0.8, 0.2, 1});
  card.kind = platform::ItemKind::RoundedRect;
  card.cornerRadius = 12;
  // In the second case the picture's 128 rows are squeezed into 32, a quarter, and its position is
  // off the pixel grid.
  struct Case {
    const char* name;
    DrawItem cover;
    bool isSkyCut;
  } cases[] = {
      {"a picture opaque across its lower part", picture(hill, 0, 0, kWidth, kHeight), true},
      {"the same from a copy two halvings down", picture(hill, 0.5, 20.25, 95, 32), true},
      {"the same with a clear texel over the red square", picture(holedHill, 0, 0, kWidth, kHeight), true},
      {"the same not quite opaque", faint, false},
      {"the same turned", turned, false},
      {"the same a quarter turn round, off the grid", quarterTurned, true},
      {"an opaque rounded rectangle", card, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = screenList();
    // The sky has to stay first, as its fill is read at index 0, and the cover last, as back()
    // changes it. The red and blue rectangles are translucent, so sky wrongly cut away beneath
    // them would show.
    list.items = {picture(sky, 0, 0, kWidth, kHeight), rectItem(20, 44, 30, 20, {1, 0, 0, 0.8}),
                  rectItem(60, 5, 20, 15, {0, 0, 1, 0.6}), c.cover};
    list.items.back().effect = "same";
    draw(list);
    const std::vector<Rgba8> shown = pixels();
    const double skyFill = renderer().lastItemFill()[0];

    list.items.back().effect = {};
    draw(list);
    // The margin of 500 pixels asks for a real saving, not a few pixels at an edge. The pixels
    // must match in every case, whether the sky was cut or not.
    EXPECT_EQ(renderer().lastItemFill()[0] < skyFill - 500, c.isSkyCut);
    const std::vector<Rgba8> cut = pixels();
    for (std::size_t i = 0; i < cut.size(); ++i) {
      ASSERT_TRUE(cut[i] == shown[i]) << "at " << i % kWidth << ", " << i / kWidth;
    }
  }
}

TEST_F(CoveredTest, AColourOverTheWholeScreenUnderEverythingShowsTheSameAndCostsNoFill) {
  // The same with a fill effect that changes nothing is drawn as any rectangle: the reference.
  ASSERT_TRUE(renderer().registerEffect({.name = "same"}));
  static const Fill sky = ImageFill{"sky.png"};
  const Color teal{0.1, 0.55, 0.5, 1};
  DrawItem quarterTurned = rectItem(0, 0, kHeight, kWidth, teal);
  quarterTurned.toContent = {.a = 0, .b = -1, .c = 1, .d = 0, .tx = 48, .ty = 32};
  DrawItem faint = rectItem(0, 0, kWidth, kHeight, teal);
  faint.color.a = 0.99;
  DrawItem label = rectItem(0, 0, 20, 10, {});
  label.kind = platform::ItemKind::Text;
  label.text = "under";
  // The larger rectangle runs from -30 to kWidth + 1, so it still reaches past both sides. The
  // veil at 0.99 costs nothing because only the plain background lies under it. Text under the
  // colour must be drawn before it, so there the colour has to be painted as usual.
  struct Case {
    const char* name;
    DrawItem colour;
    bool isCleared;
    std::vector<DrawItem> under = {};
  } cases[] = {
      {"the screen's size", rectItem(0, 0, kWidth, kHeight, teal), true},
      {"larger and off centre", rectItem(-30, -5, kWidth + 31, kHeight + 40, teal), true},
      {"a quarter turn round", quarterTurned, true},
      {"over what it hides", rectItem(0, 0, kWidth, kHeight, teal), true, {rectItem(10, 10, 30, 30, {1, 0, 0, 1})}},
      {"short of an edge by less than a pixel", rectItem(0, 0, kWidth - 0.3, kHeight, teal), false},
      {"not quite opaque, a veil laid into the colour under it", faint, true},
      {"over text, which is never taken as hidden", rectItem(0, 0, kWidth, kHeight, teal), false, {label}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = screenList();
    list.items = c.under;
    DrawItem over = rectItem(20, 10, 40, 30, {});
    over.fill = &sky;
    // Both items on top are translucent, so a wrong colour beneath them would change their pixels
    // too.
    over.color = {1, 1, 1, 0.7};
    list.items.insert(list.items.end(), {c.colour, over, rectItem(50, 30, 30, 20, {0.9, 0.2, 0.1, 0.5})});
    // The colour's place in the list, after whatever the case puts under it.
    const std::size_t at = c.under.size();
    list.items[at].effect = "same";
    draw(list);
    const std::vector<Rgba8> shown = pixels();
    list.items[at].effect = {};
    draw(list);
    EXPECT_EQ(renderer().lastItemFill()[at] == 0, c.isCleared);
    const std::vector<Rgba8> cleared = pixels();
    for (std::size_t i = 0; i < cleared.size(); ++i) {
      ASSERT_TRUE(cleared[i] == shown[i]) << "at " << i % kWidth << ", " << i / kWidth;
    }
  }
}

}  // namespace
}  // namespace testing_support
