/*
 * Checks text by comparing what measureText says with the pixels that drawing leaves, which
 * drawText gathers into a bounding box. The expectations are mostly relations between
 * measurements, such as twice a line's height, so they do not depend on the exact metrics of the
 * font. One test makes a renderer of its own, because it needs a glyph page that nothing has been
 * drawn from.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "render_fixture.hpp"

namespace testing_support {
namespace {

using platform::Color;
using platform::Extent;
using platform::ItemKind;
using platform::TextAlign;
using platform::TextStyle;

class TextTest : public RenderTest {
 protected:
  struct Ink {
    // The bounds start inside out, so the first pixel found sets all four; text that leaves no ink
    // keeps xMax at -1.
    int xMin = 1 << 20, yMin = 1 << 20, xMax = -1, yMax = -1;
  };

  // Draws the text centred on the screen, at `pixelsPerUnit`, and finds the pixels it touched in rows from `top`.
  Ink drawText(std::string_view text, const TextStyle& style, double pixelsPerUnit = 1, int top = 0,
               int bottom = kHeight) {
    auto list = screenList();
    // The screen shrinks in units as the density grows: at 2 it shows 48 by 32 units, and the
    // text's centre (24, 16) is still pixel (48, 32).
    list.screen = {0, 0, kWidth / pixelsPerUnit, kHeight / pixelsPerUnit};
    list.items.push_back({.kind = ItemKind::Text,
                          .toContent = {.tx = kWidth / pixelsPerUnit / 2, .ty = kHeight / pixelsPerUnit / 2},
                          .color = Color::hex(0xffffff),
                          .text = text,
                          .textStyle = &style});
    draw(list);
    Ink ink;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Any trace of red counts as ink, faint edge pixels included, hence the slack of a pixel
        // or so in the tests.
        if (at(x, y).r == 0) continue;
        ink = {std::min(ink.xMin, x), std::min(ink.yMin, y), std::max(ink.xMax, x), std::max(ink.yMax, y)};
      }
    }
    return ink;
  }
};

// The text is centred on (48, 32), so the measured box reaches half its size to each side of that
// point.
TEST_F(TextTest, LettersAreDrawnWhereTheyAreMeasured) {
  const TextStyle style{.size = 20};
  const Extent box = renderer().measureText("Hamlet", style);
  const Ink ink = drawText("Hamlet", style);
  const double left = 48 - box.width / 2, right = 48 + box.width / 2;
  const double top = 32 - box.height / 2, bottom = 32 + box.height / 2;
  EXPECT_GE(ink.xMin, left - 1);
  EXPECT_LE(ink.xMax, right + 1);
  EXPECT_GE(ink.yMin, top - 1);
  EXPECT_LE(ink.yMax, bottom + 1);
  EXPECT_LT(ink.xMin - left, 4) << "the H starts at the box";
  EXPECT_LT(right - ink.xMax, 4) << "the t ends at the box";
}

TEST_F(TextTest, TheFirstGlyphPageGrowsAndWhatIsDrawnFromItStaysTheSame) {
  const platform::Files files(scratch() / "d", scratch() / "s", resources());
  auto made = platform::render::Renderer::make({.files = files, .console = [](std::string_view) {}});
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<platform::render::Renderer>>(made));
  auto& fresh = *std::get<std::unique_ptr<platform::render::Renderer>>(made);
  ASSERT_TRUE(fresh.setScreen(kWidth, kHeight));
  // The items point to their styles, so these are variables that last through all the draws.
  const TextStyle word{.size = 16}, many{.size = 60};
  const auto text = [&](std::string_view what, const TextStyle& style, double y) {
    return platform::DrawItem{.kind = ItemKind::Text,
                              .toContent = {.tx = kWidth / 2.0, .ty = y},
                              .color = Color::hex(0xffffff),
                              .text = what,
                              .textStyle = &style};
  };
  // Taken before any text is drawn, so that the differences below count the glyph page alone.
  const std::size_t empty = fresh.textureBytes();
  auto list = screenList();
  list.items = {text("Hamlet", word, 16), text("Hamlet", word, 44)};
  fresh.draw(list);
  const auto before = fresh.readScreen().rgba;
  // That is 262144 bytes, against 1048576 for the full page of 512 by 512.
  EXPECT_EQ(fresh.textureBytes() - empty, 512u * 128 * 4) << "a quarter of a page holds a word";
  // Just below the screen, near enough to be laid out: more glyphs than the quarter page holds, between a word drawn
  // from the page before it grows and one drawn after.
  list.items.insert(list.items.begin() + 1, text("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", many, 100));
  // In this draw the page grows between the two words; if places in the page were mixed up by the
  // growth, one of them would change.
  fresh.draw(list);
  EXPECT_EQ(fresh.readScreen().rgba, before);
  // One more draw comes before the bytes are counted, as this is about the page left behind after
  // the growth.
  fresh.draw(list);
  EXPECT_EQ(fresh.textureBytes() - empty, 512u * 512 * 4) << "the quarter page let go once grown";
}

TEST_F(TextTest, LayoutIsTheSameAtEveryDensity) {
  const TextStyle style{.size = 10};
  const Ink single = drawText("Hamlet", style, 1);
  const Ink twice = drawText("Hamlet", style, 2);
  EXPECT_NEAR(twice.xMax - twice.xMin, 2 * (single.xMax - single.xMin), 2);
  // Distances are taken from the centre, the one point that stays in place when the density
  // changes.
  EXPECT_NEAR(twice.xMin - kWidth / 2.0, 2 * (single.xMin - kWidth / 2.0), 2);
}

TEST_F(TextTest, LinesBreakAtNewlinesAndAtTheWrapWidth) {
  const TextStyle style{.size = 10};
  const Extent one = renderer().measureText("cat", style);
  EXPECT_DOUBLE_EQ(renderer().measureText("cat\ndog", style).height, 2 * one.height);
  // A newline at the end opens an empty line, which counts in the height.
  EXPECT_DOUBLE_EQ(renderer().measureText("cat\n", style).height, 2 * one.height);

  const double space = renderer().measureText("cat dog", style).width - 2 * one.width;
  // "cat dog" measures two widths of "cat" plus `space`, so this limit falls short of it by half
  // of `space`, and each word gets a line of its own.
  const TextStyle wrapped{.size = 10, .wrapWidth = one.width * 2 + space / 2};
  const Extent box = renderer().measureText("cat dog cat", wrapped);
  // A wrapped text's box is as wide as the wrap width, not as its longest line.
  EXPECT_DOUBLE_EQ(box.width, wrapped.wrapWidth);
  EXPECT_DOUBLE_EQ(box.height, 3 * one.height);

  const TextStyle narrow{.size = 10, .wrapWidth = one.width / 2};
  EXPECT_GE(renderer().measureText("cat", narrow).height, 2 * one.height) << "a long word breaks inside";
}

TEST_F(TextTest, ChineseComesFromTheFallbackFaceAndWraps) {
  const TextStyle style{.size = 10};
  const Extent one = renderer().measureText("好", style);
  EXPECT_NEAR(one.width, 10, 1) << "a square letter";
  // Two and a half letters leave room for two per line, so five letters without a space take 2 + 2
  // + 1, three lines.
  const TextStyle wrapped{.size = 10, .wrapWidth = one.width * 2.5};
  EXPECT_DOUBLE_EQ(renderer().measureText("你好你好你", wrapped).height, 3 * one.height);
  const Ink ink = drawText("你好", style);
  EXPECT_GT(ink.xMax - ink.xMin, 14);
}

TEST_F(TextTest, AlignmentPlacesShortLinesWithinTheBox) {
  // The long second line fixes the box; the short first one moves within it.
  const auto firstLine = [&](TextAlign align) {
    // Rows 0 to 30 lie above the centre at 32, where the second line begins. The style made in the
    // call lives until drawText has drawn with it.
    return drawText("Mm\nWWWW", {.size = 10, .align = align}, 1, 0, kHeight / 2 - 1);  // The box's upper half.
  };
  const Ink left = firstLine(TextAlign::Left), centre = firstLine(TextAlign::Center);
  const Ink right = firstLine(TextAlign::Right);
  EXPECT_LT(left.xMin + 3, centre.xMin);
  EXPECT_LT(centre.xMin + 3, right.xMin);
  // The free space is shared evenly when centred, so both steps are half of it.
  EXPECT_NEAR(centre.xMin - left.xMin, right.xMin - centre.xMin, 1);
}

}  // namespace
}  // namespace testing_support
