// Looks at the baked letter and digit pictures as the glyph builder uses them.
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tools/baker/anchor.hpp"
#include "tools/baker/surface.hpp"

namespace {

namespace fs = std::filesystem;

fs::path images() {
  const char* folder = std::getenv("FABLEWICK_RESOURCES");
  return (folder ? fs::path(folder) : fs::path("resources")) / "qox/qox_images";
}

struct Extent {
  int width = 0, height = 0;
};

// Gives 0 by 0 for a picture that cannot be read, so the height checks below fail and name it.
// Cairo reports a failed load through the surface's status, hence the check before the sizes are
// read.
Extent extentOf(const std::string& name) {
  baker::Surface picture(cairo_image_surface_create_from_png((images() / name).c_str()));
  if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) return {};
  return {cairo_image_surface_get_width(picture.get()), cairo_image_surface_get_height(picture.get())};
}

constexpr int kLetterStyles[] = {1, 2, 3, 4, 6};

TEST(Glyphs, EveryStyleTheScreensNameIsThere) {
  for (int style : kLetterStyles) {
    std::vector<std::string> names{fmt::format("space_{}.png", style), fmt::format("dash_{}.png", style)};
    // Letters are numbered by place in the alphabet, from 1 for A to 26 for Z. With the space and
    // the dash that makes 54 pictures per style.
    for (int n = 1; n <= 26; ++n) {
      names.push_back(fmt::format("az_u_{}_{}.png", style, n));
      names.push_back(fmt::format("az_l_{}_{}.png", style, n));
    }
    for (const auto& name : names) EXPECT_GT(extentOf(name).height, 0) << name;
  }
  for (int style : {0, 1, 3, 4, 5, 7, 8, 12})
    for (int digit = 0; digit <= 9; ++digit)
      EXPECT_GT(extentOf(fmt::format("num_{}_{}.png", style, digit)).height, 0) << style << " " << digit;
  // Style 6 has whole numbers from 1 to 20 in place of the digits 0 to 9, so it is left out of the
  // list above.
  for (int number = 1; number <= 20; ++number)
    EXPECT_GT(extentOf(fmt::format("num_6_{}.png", number)).height, 0) << number;
}

// A letter whose tail hangs below the line stands on it as one without: above its anchor it is as high as a letter
// of the same height that is anchored at its bottom edge.
TEST(Glyphs, RaisedAnchorsPutTheBaselineUnderTheLetter) {
  // The letters themselves are used for the anchor lookup and the messages; the places pick the
  // files, such as 17 for Q and 15 for O.
  struct Pair {
    const char *raised, *level;
    int raisedPlace, levelPlace;
    bool upper;
  };
  const Pair pairs[] = {{"Q", "O", 17, 15, true}, {"b", "h", 2, 8, false},   {"g", "a", 7, 1, false},
                        {"j", "i", 10, 9, false}, {"p", "n", 16, 14, false}, {"q", "a", 17, 1, false},
                        {"y", "v", 25, 22, false}};
  for (int style : kLetterStyles) {
    for (const Pair& pair : pairs) {
      const char set = pair.upper ? 'u' : 'l';
      const Extent raised = extentOf(fmt::format("az_{}_{}_{}.png", set, style, pair.raisedPlace));
      const Extent level = extentOf(fmt::format("az_{}_{}_{}.png", set, style, pair.levelPlace));
      // The baseline fraction is the share of the picture above the anchor: a raised letter 125
      // high with a fraction of 0.8 stands 100 above the line. Beside a level letter of 100 it may
      // be off by 4.5 pixels, 2.5 for the share and 2 fixed.
      EXPECT_NEAR(raised.height * baker::baselineFraction(pair.raised), level.height, 0.025 * level.height + 2)
          << "style " << style << ": " << pair.raised << " beside " << pair.level;
    }
  }
}

TEST(Glyphs, CapitalsHaveTheHeightsTheScreensAreLaidOutFor) {
  struct Case {
    int style, low, high;
  };
  // The limits are pixel heights of the plain pictures, both ends included.
  for (const Case& c : {Case{1, 100, 130}, Case{3, 550, 650}}) {
    for (int n = 1; n <= 26; ++n) {
      if (n == 17) continue;  // Q's tail.
      const int height = extentOf(fmt::format("az_u_{}_{}.png", c.style, n)).height;
      EXPECT_TRUE(height >= c.low && height <= c.high) << "style " << c.style << " letter " << n << ": " << height;
    }
  }
  // The @2x pictures must be exactly double. A missing one measures 0 and fails against its plain
  // picture, which the first test requires to exist.
  EXPECT_EQ(extentOf("az_u_2_1@2x.png").width, 2 * extentOf("az_u_2_1.png").width);
  EXPECT_EQ(extentOf("az_l_6_7@2x.png").height, 2 * extentOf("az_l_6_7.png").height);
}

TEST(Glyphs, TheDigitsOfAStyleLineUp) {
  for (int style : {3, 4, 5, 7, 8, 12}) {
    // The 0 sets the height for its style and the other nine must match it to the pixel, with no
    // tolerance. Styles 0, 1 and 6 are not held to this.
    const int height = extentOf(fmt::format("num_{}_0.png", style)).height;
    for (int digit = 1; digit <= 9; ++digit)
      EXPECT_EQ(extentOf(fmt::format("num_{}_{}.png", style, digit)).height, height) << style << " " << digit;
  }
}

}  // namespace
