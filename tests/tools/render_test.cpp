/*
 * Renders small inline SVGs and checks the size and pixels of what comes out, or the error text
 * when nothing can be drawn. Most tests share one bar whose margins are known, so the expected
 * numbers can be worked out by hand. `extent` and `pixelAt` read the cairo surface directly,
 * without a picture file in between.
 */
#include "tools/baker/render.hpp"

#include <gtest/gtest.h>

#include "tools/baker/svg_fixes.hpp"

namespace baker {
namespace {

// A red bar 60 x 30 in the middle of a 100 x 100 page: the margins are what trimming must cut.
constexpr const char* kBar =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect x="20" y="35" width="60" height="30" fill="#ff0000"/></svg>)";

// Channels run from 0 to 255 as cairo stores them, with colour already multiplied by alpha. The
// tests compare whole pixels only where they are opaque, so the colours read as written in the
// SVG.
struct Pixel {
  int r, g, b, a;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

Pixel pixelAt(const Surface& surface, int x, int y) {
  // Rows are stepped by the stride, in bytes, since cairo may pad them beyond the width. x and y
  // must lie inside the surface; nothing here checks them.
  const unsigned char* row = cairo_image_surface_get_data(surface.get()) +
                             static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface.get());
  // Read as one native 32-bit number, alpha is the top byte whatever the machine's byte order.
  uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
  return {static_cast<int>(argb >> 16 & 0xff), static_cast<int>(argb >> 8 & 0xff), static_cast<int>(argb & 0xff),
          static_cast<int>(argb >> 24)};
}

std::pair<int, int> extent(const Surface& surface) {
  return {cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get())};
}

TEST(Render, SizesFollowTheRuleAndTheTrim) {
  struct Case {
    const char* size;
    Treatment treatment;
    int scale;
    std::pair<int, int> expected;
  };
  // Untrimmed, the square page gives 64 x 64. Trimmed, the bar is 2:1, so 64 gives 64 x 32, w90 a
  // height of 45 and h20 a width of 40. A canvas keeps both its sides whatever the shape.
  const Case cases[] = {
      {"64", {}, 1, {64, 64}},
      {"64", {.trim = true}, 1, {64, 32}},
      {"64", {.trim = true}, 2, {128, 64}},
      {"w90", {.trim = true}, 1, {90, 45}},
      {"h20", {.trim = true}, 1, {40, 20}},
      {"50x50", {.trim = true}, 1, {50, 50}},
  };
  for (const Case& c : cases) {
    Rendering rendering = render(kBar, *parseSize(c.size), c.treatment, c.scale);
    ASSERT_TRUE(rendering.picture) << rendering.error;
    EXPECT_EQ(extent(rendering.picture), c.expected) << c.size << " at " << c.scale;
  }
}

TEST(Render, TrimmedBarFillsItsPictureAndTheCanvasCentresIt) {
  // The picture is 64 x 32, so the two pixels are opposite corners: any margin left over would
  // show in one.
  Rendering trimmed = render(kBar, *parseSize("64"), {.trim = true}, 1);
  EXPECT_EQ(pixelAt(trimmed.picture, 0, 0), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(pixelAt(trimmed.picture, 63, 31), (Pixel{255, 0, 0, 255}));

  // The bar becomes 50 x 25 and is centred, covering rows 12.5 to 37.5: row 5 is empty and row 25
  // red.
  Rendering canvas = render(kBar, *parseSize("50x50"), {.trim = true}, 1);
  EXPECT_EQ(pixelAt(canvas.picture, 25, 5).a, 0);  // Above the bar.
  EXPECT_EQ(pixelAt(canvas.picture, 25, 25), (Pixel{255, 0, 0, 255}));
}

TEST(Render, RimIsWhiteAroundThePictureAndKeepsItsColour) {
  Size size = *parseSize("256");
  Rendering rimmed = render(kBar, size, {.trim = true, .rim = true}, 1);
  ASSERT_TRUE(rimmed.picture) << rimmed.error;
  double rim = rimWidth(size);
  // The pixel at x = 1 below counts as rim only while the rim is wider than that.
  ASSERT_EQ(rim, 4);
  auto [width, height] = extent(rimmed.picture);
  // The rim is part of the asked size and does not add to it.
  EXPECT_EQ(width, 256);
  EXPECT_EQ(pixelAt(rimmed.picture, 1, height / 2), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(pixelAt(rimmed.picture, width / 2, height / 2), (Pixel{255, 0, 0, 255}));
}

TEST(Render, ReportsWhatItCannotDraw) {
  EXPECT_NE(render("<svg", *parseSize("64"), {}, 1).error.find("not a readable SVG"), std::string::npos);
  // This page has a size but no ink, so trimming has nothing to cut to.
  EXPECT_EQ(
      render(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)", *parseSize("64"), {.trim = true}, 1)
          .error,
      "draws nothing");
  EXPECT_NE(render(R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", *parseSize("64"), {}, 1).error.find("no size"),
            std::string::npos);
}

// The emoji set's form: a clip path that reaches its shape through a second <use>. Unmended, librsvg drops the clip
// and the whole blue square shows.
TEST(Render, ClipThroughAUseOfAUseStillClips) {
  // The `svg` delimiter is needed because url(#clip) is followed by a quote, which would end a
  // plain raw string.
  const std::string svg =
      pointClipsAtShapes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)svg"
                         R"svg(<defs><path id="shape" d="M0 0h50v100H0z"/></defs><use href="#shape" id="again"/>)svg"
                         R"svg(<clipPath id="clip"><use href="#again"/></clipPath>)svg"
                         R"svg(<rect width="100" height="100" fill="#0000ff" clip-path="url(#clip)"/></svg>)svg");
  EXPECT_NE(svg.find(R"(<clipPath id="clip"><use href="#shape"/>)"), std::string::npos) << svg;
  Rendering rendering = render(svg, *parseSize("100"), {}, 1);
  // One unit is one pixel here and the shape covers x from 0 to 50, so 25 is inside the clip and
  // 75 outside.
  EXPECT_EQ(pixelAt(rendering.picture, 25, 50), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(pixelAt(rendering.picture, 75, 50).a, 0);
}

}  // namespace
}  // namespace baker
