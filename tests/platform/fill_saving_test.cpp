#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/desktop/render/png.hpp"
#include "render_fixture.hpp"

namespace testing_support {
namespace {

using platform::Color;
using platform::DrawItem;
using platform::DrawList;
using platform::Fill;
using platform::ImageFill;

// What the renderer leaves undrawn to save filling must leave the same pixels on the screen as drawing it all.
class FillSavingTest : public RenderTest {
 protected:
  static void SetUpTestSuite() {
    RenderTest::SetUpTestSuite();
    // A sky of a colour a pixel, and a veil of half-clear stripes over it.
    writePicture("sky.png", kWidth, kHeight, [](int x, int y) { return Rgba8{x * 2, y * 3, 200, 255}; });
    writePicture("veil.png", 32, 32, [](int x, int y) { return Rgba8{255, 255, 255, (x + y) % 3 ? 90 : 0}; });
    // A balloon: a round head on a thin string, the rest clear, reaching each edge of the picture.
    writePicture("balloon.png", 128, 256, [](int x, int y) {
      const double dx = x - 63.5, dy = y - 63.5;
      if (dx * dx + dy * dy < 64 * 64) return Rgba8{200, 40 + y / 4, 90, 255};
      if (y >= 115 && std::abs(x - 64 - 6 * std::sin(y / 12.0)) < 2) return Rgba8{220, 220, 230, 200};
      return Rgba8{0, 0, 0, 0};
    });
    // A kite that widens all the way down, so that every band steps out from the last.
    writePicture("kite.png", 256, 256, [](int x, int y) {
      return std::abs(x - 127.5) < 4 + y * 0.49 ? Rgba8{40 + x, 250 - y / 2, (x * y) % 256, 255} : Rgba8{0, 0, 0, 0};
    });
  }

  // Every pixel of the screen as the last frame left it.
  std::vector<int> pixels() const {
    std::vector<int> all;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Rgba8 p = at(x, y);
        all.insert(all.end(), {p.r, p.g, p.b, p.a});
      }
    }
    return all;
  }

  // The list drawn into a picture, which never keeps a backdrop: the pixels the screen must show.
  std::vector<int> captured(const DrawList& list) {
    const auto file = scratch() / "captured.png";
    EXPECT_TRUE(renderer().capture(list, list.screen, 1, file.string()));
    const std::string bytes = readWhole(file);
    auto decoded = platform::png::decode(bytes);
    const auto& picture = std::get<platform::png::Pixels>(decoded);
    std::vector<int> all;
    for (std::size_t i = 0; i < picture.rgba.size(); ++i) all.push_back(picture.rgba[i]);
    return all;
  }

  static std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(FillSavingTest, StillItemsAtTheBottomAreDrawnOnceAndShowTheSame) {
  static const Fill sky = ImageFill{"sky.png"}, veil = ImageFill{"veil.png"};
  const auto listAt = [&](int frame, Color veilColour) {
    DrawList list = screenList();
    list.items.push_back(rectItem(0, 0, kWidth, kHeight, {0.1, 0.2, 0.3, 1}));
    list.items.push_back(rectItem(0, 0, kWidth, kHeight, {}));
    list.items.back().fill = &sky;
    list.items.push_back(rectItem(0, 0, kWidth, kHeight, veilColour));
    list.items.back().fill = &veil;
    list.items.push_back(rectItem(4, 4, 30, 20, {1, 1, 1, 0.7}));                   // Still too, over the scenery.
    list.items.push_back(rectItem(10 + frame * 1.25, 30, 12, 12, {1, 0, 0, 0.8}));  // Moving.
    return list;
  };
  double firstFill = 0;
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    // Halfway the veil changes colour: what was kept must go.
    const DrawList list = listAt(frame, frame < 5 ? Color{} : Color{1, 0.5, 0.5, 0.8});
    draw(list);
    const std::vector<int> shown = pixels();
    if (frame == 0) firstFill = renderer().lastFilledPixels();
    if (frame == 4) {
      EXPECT_GT(renderer().lastBackdropFill(), 0);
      EXPECT_LT(renderer().lastFilledPixels(), firstFill - 0.9 * kWidth * kHeight);
    }
    if (frame == 5) {
      EXPECT_EQ(renderer().lastBackdropFill(), 0);
    }
    ASSERT_EQ(shown, captured(list));
  }
}

TEST_F(FillSavingTest, ABalloonIsDrawnByItsOutlineAndLooksTheSame) {
  // The same picture with a fill effect that changes nothing is drawn as its whole box, which its visible part
  // reaches on every side: the reference.
  ASSERT_TRUE(renderer().registerEffect({.name = "same"}));
  static const Fill balloon = ImageFill{"balloon.png"}, kite = ImageFill{"kite.png"};
  struct Case {
    const char* name;
    double scale, degrees;
    bool isOutlined;  // Filled less than its box; a balloon larger than the screen is only looked at.
    const Fill* picture = &balloon;
  } cases[] = {
      {"at half", 0.25, 0, true},
      {"at a third", 0.16, 0, true},
      {"at a fifth", 0.13, 0, true},
      {"turned", 0.2, 30, true},
      {"far too small to outline", 0.06, 0, false},
      {"a kite", 0.25, 0, true, &kite},
      {"a kite off the grid", 0.37, 0, false, &kite},
      {"a kite turned", 0.21, 12, true, &kite},
      {"at 0.4", 0.4, 0, false},
      {"at its size", 1, 0, false},
      {"enlarged and turned", 1.7, -10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double radians = c.degrees * 3.14159265358979 / 180, cosine = std::cos(radians), sine = std::sin(radians);
    DrawItem item{.kind = platform::ItemKind::Rect,
                  .toContent = {.a = c.scale * cosine,
                                .b = c.scale * sine,
                                .c = -c.scale * sine,
                                .d = c.scale * cosine,
                                .tx = 48.3,
                                .ty = 30.6},
                  .width = c.picture == &kite ? 256.0 : 128.0,
                  .height = 256,
                  .fill = c.picture,
                  .color = {1, 1, 1, 0.9}};
    DrawList list = screenList();
    list.items = {item};
    list.items[0].effect = "same";
    draw(list);
    const std::vector<int> whole = pixels();
    const double boxFill = renderer().lastFilledPixels();
    list.items[0].effect = {};
    draw(list);
    if (c.scale < 0.3) {
      EXPECT_EQ(renderer().lastFilledPixels() < 0.85 * boxFill, c.isOutlined);
    }
    ASSERT_EQ(pixels(), whole);
  }
}

}  // namespace
}  // namespace testing_support
