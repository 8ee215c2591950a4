#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects_customShader/shiny.hpp"
#include "qox/rendered_library.hpp"

namespace qox {
namespace {

// The sheen drawn by the real renderer at moments of our choosing, one pixel a content unit, over black.
class ShinyFill : public RenderedLibrary {
 protected:
  void SetUp() override { openOver(_BLACK_); }

  // The screen drawn `seconds` into the run.
  platform::png::Pixels drawAt(double seconds) {
    platform::DrawList list = engine->drawList();
    list.seconds = seconds;
    screen->graphics().draw(list);
    return screen->graphics().readScreen();
  }
  // The mean of a pixel's red, green and blue, 0 to 255.
  static double light(const platform::png::Pixels& pixels, int x, int y) {
    const std::uint8_t* pixel = &pixels.rgba[(static_cast<std::size_t>(y) * pixels.width + x) * 4];
    return (pixel[0] + pixel[1] + pixel[2]) / 3.0;
  }
};

TEST_F(ShinyFill, TheBandSweepsDownThePictureBrighteningAndDarkening) {
  newRect(stage(), 200, 100).at(300, 150).tinted({0.4, 0.4, 0.4, 1}).setFillEffect(kShinyEffect);  // Rows 100 to 199.
  for (const double seconds : {0.0, std::numbers::pi / 2, 4.0}) {
    const platform::png::Pixels pixels = drawAt(seconds);
    // Worked out at the top and bottom edges and blended between them.
    const double top = 0.3 * std::sin(seconds), bottom = 0.3 * (1 + std::sin(seconds - 2));
    for (const int row : {0, 50, 99}) {
      const double v = (row + 0.5) / 100, added = (1 - v) * top + v * bottom;
      EXPECT_NEAR(light(pixels, 300, 100 + row), 255 * 0.4 * (1 + added), 2) << seconds << " s, row " << row;
    }
  }
}

TEST_F(ShinyFill, WhatIsClearStaysClear) {
  const Shape star = newImage(stage(), std::string(qoxImgPath) + "star_72.png").at(600, 300);
  const Bounds box = star.contentBounds();
  const int left = static_cast<int>(box.xMin) + 1, top = static_cast<int>(box.yMin) + 1;
  const int middle = static_cast<int>(box.center().x), centre = static_cast<int>(box.center().y);
  const platform::png::Pixels plain = drawAt(std::numbers::pi / 2);
  ASSERT_EQ(light(plain, left, top), 0);  // The star's corner is clear.
  star.setFillEffect(kShinyEffect);
  const platform::png::Pixels sheen = drawAt(std::numbers::pi / 2);
  EXPECT_EQ(light(sheen, left, top), 0);
  EXPECT_GT(light(sheen, middle, centre), light(plain, middle, centre) + 20);
}

}  // namespace
}  // namespace qox
