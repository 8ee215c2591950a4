/*
 * Builds afterglow texts and texts on shapes on the display fixture and checks the geometry they
 * derive from their options: the shift between the two text copies, stroke widths, font height and
 * corner radius.
 */
#include <gtest/gtest.h>

#include "display_fixture.hpp"
#include "qox/display/shapeText.hpp"
#include "qox/display/text.hpp"

namespace qox {
namespace {

using Texts = DisplayTest;

TEST_F(Texts, TheBackCopyLiesInTheDirectionOfItsTypeOrMakesAHalo) {
  const struct {
    int type;
    Vec2 offset;
  } cases[] = {{1, {0, -3.6}},   {2, {3.6, -3.6}}, {3, {3.6, 0}},     {4, {3.6, 3.6}}, {5, {0, 3.6}},
               {6, {-3.6, 3.6}}, {7, {-3.6, 0}},   {8, {-3.6, -3.6}}, {0, {0, 0}}};
  // The offset is text_a minus text_b. Types 1 to 8 go round in steps of 45 degrees with 3.6 on
  // each axis used, so diagonals lie farther apart; type 0 puts both in one place.
  for (const auto& each : cases) {
    const auto text = newTextAfterglow({.type = each.type});
    EXPECT_TRUE(near(text->text_a().position() - text->text_b().position(), each.offset)) << each.type;
  }
  const auto halo = newTextAfterglow({.text = "A", .type = 0});
  EXPECT_NEAR(halo->text_a().height(), 101.16 * 1.25, 1e-9);  // 99 + 7.2 times 0.3, as tall as the fake draws it.
}

TEST_F(Texts, SettingTheTextChangesBothCopies) {
  const auto text = newTextAfterglow();
  // A number is accepted and shown as its digits.
  text->fun_setText(12);
  EXPECT_EQ(text->text_a().text(), "12");
  EXPECT_EQ(text->text_b().text(), "12");
}

TEST_F(Texts, AShapesOutlineAndFontFollowItsSize) {
  const ShapeText rect = newTextRect({480, 320}, {.rectW = 200, .rectH = 100});
  EXPECT_DOUBLE_EQ(rect.objShape_.strokeWidth(), 7.5);
  // The fake draws text 1.25 times as tall as its font, here 200.
  EXPECT_DOUBLE_EQ(rect.objText_.height(), 200 * 1.25);
  EXPECT_EQ(rect.position(), (Vec2{480, 320}));
  const ShapeText circle = newTextCircle({100, 100});
  EXPECT_DOUBLE_EQ(circle.objShape_.strokeWidth(), 10);
  const ShapeText rounded = newTextRoundedRect();
  EXPECT_DOUBLE_EQ(rounded.objShape_.node()->cornerRadius, 20);
}

}  // namespace
}  // namespace qox
