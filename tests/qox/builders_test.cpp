/*
 * Checks the small builders that combine shapes, pictures and text into one piece. Most cases
 * concern fitting: a text is scaled to a share of its plate's height, or of its width when that
 * would be too wide, and a picture is sized by its diagonal. The rest cover gradients, picture
 * files that cannot be used, touches and random sizes.
 */
#include <gtest/gtest.h>

#include "display_fixture.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/decor_pieces.hpp"
#include "qox/globals/fun_simple_tool/picture_plates.hpp"
#include "qox/globals/fun_simple_tool/small_builders.hpp"
#include "qox/globals/fun_simple_tool/text_plates.hpp"

namespace qox {
namespace {

using Builders = DisplayTest;

TEST_F(Builders, AButtonsTextFillsItsHeightUnlessThatMakesItTooWide) {
  // Letters are half as wide as high: "OK" at the button's height of 80 is 80 by 100 unscaled.
  const Plate fits = fst_newTextRoundRect({.text = "OK"});
  EXPECT_EQ(fits.obj_.size(), (Vec2{240, 80}));
  // 74.4 over the unscaled height of 100 is 0.744, and the scale is kept to two decimals.
  EXPECT_DOUBLE_EQ(fits.text_.yScale(), 0.74);  // 0.93 of 80 high.
  // "simple text" is 440 wide: at that height 326, above 0.96 of 240, so it is brought to 0.93 of 240 wide.
  const Plate button = fst_newTextRoundRect();
  // 223.2 over 440 is 0.507, which rounds to 0.51.
  EXPECT_DOUBLE_EQ(button.text_.xScale(), 0.51);
  const Plate wider = fst_newTextRoundRect({.w = 400});
  // At 400 wide the limit is 384, so the 326 of the height fit is left alone.
  EXPECT_DOUBLE_EQ(wider.text_.xScale(), 0.74);
}

TEST_F(Builders, AButtonsGradientRunsFromItsColourToItsSecond) {
  const Plate button = fst_newTextRoundRect({.objColor = _R_, .objColor2 = _B_});
  const auto* gradient = std::get_if<GradientFill>(&button.obj_.node()->fill);
  // The pointer is null when the fill is not a gradient, so the test has to stop here before
  // reading through it.
  ASSERT_NE(gradient, nullptr);
  EXPECT_EQ(gradient->from, _R_);
  EXPECT_EQ(gradient->to, _B_);
  EXPECT_EQ(gradient->direction, Direction::Up);
  EXPECT_EQ(button.obj_.fillColor(), _W_);  // A tint would darken the gradient.

  const Plate circle = fst_newTextCircle();
  EXPECT_EQ(std::get<GradientFill>(circle.obj_.node()->fill).to, _Y_);
}

TEST_F(Builders, TheSecondPictureIsSixTenthsOfTheFirstWithoutASizeOfItsOwn) {
  const Plate plate =
      fst_newImgImg({.imgPathName = "images/tall.png", .imgPathName_2 = "images/wide.png", .pixelSize = 200});
  EXPECT_DOUBLE_EQ(plate.obj_.xScale(), 0.4);
  // The length of the scaled size is the diagonal, here 0.6 of 200.
  EXPECT_NEAR(plate.obj_2.scaledSize().length(), 120, 1);
  const Plate missing = fst_newImgImg({.imgPathName = "images/none.png", .imgPathName_2 = "images/wide.png"});
  // A first picture that cannot be found leaves obj_ empty, yet the second is still built. Callers
  // have to test obj_ before using it.
  EXPECT_FALSE(missing.obj_);
  EXPECT_TRUE(missing.obj_2);
}

TEST_F(Builders, ATextOnAPictureFitsItsHeightOrItsWidth) {
  const Plate number = fst_newTextImg({.imgPathName = "images/square.png", .pixelSize = 141.42, .text = "7"});
  EXPECT_NEAR(number.text_.scaledSize().y, 72, 1);  // 0.72 of a picture 100 high.
  // The diagonal of 141.42 makes the picture 100 by 100. Five letters 72 high would be about 144
  // wide, so here the width is held to 72 instead.
  const Plate label = fst_newTextImg({.imgPathName = "images/square.png", .pixelSize = 141.42, .text = "seven"});
  EXPECT_NEAR(label.text_.scaledSize().x, 72, 2);
}

TEST_F(Builders, AnImageGroupShowsItsFirstPictureAndTintsThemAll) {
  const Group chest = fst_displayNewGroup({"images/square.png", "notes.txt", "images/wide.png", "images/none.png"});
  // The text file and the picture that does not exist add no child, so child 1 is the third name
  // in the list, not the second.
  ASSERT_EQ(chest.numChildren(), 2);
  EXPECT_TRUE(chest.child(0).isVisible());
  EXPECT_FALSE(chest.child(1).isVisible());
  // The tint has to reach the hidden picture too, or it would appear untinted once shown.
  chest.setFillColor(Color::grey(0.6));
  EXPECT_EQ(chest.child(1).fillColor(), Color::grey(0.6));
}

TEST_F(Builders, ASpacerIsInvisibleButTakesItsPlace) {
  const Group row = newGroup(stage());
  row.insert(fst_newHideRect(30));
  EXPECT_FALSE(row.child(0).isVisible());
  EXPECT_EQ(row.size(), (Vec2{30, 30}));
}

TEST_F(Builders, ADotHearsTheBeginningOfATouchAndKeepsTheTouchToItself) {
  int began = 0, below = 0;
  // This rectangle is added first and so lies beneath the dot; its count would rise if the dot let
  // the touch through.
  newRect(stage(), 100, 100).at(480, 320).onTouch([&](const TouchEvent&) { return ++below, kConsume; });
  fst_newSimpleRect({.touchFunBegan = [&] { ++began; }});
  tap({480, 320});
  EXPECT_EQ(began, 1);
  EXPECT_EQ(below, 0);
}

TEST_F(Builders, RibbonsAndStarsAreSizedBySteppedRandomFactors) {
  for (int i = 0; i < 40; ++i) {
    const Shape ribbon = fst_newManyRibbon().front();
    // Width and height draw their factors separately, from 0.6 to 1 in tenths: a factor of 0.7
    // makes the ribbon 21 wide. Ten times a factor must therefore be a whole number.
    const double wide = ribbon.width() / 30, high = ribbon.height() / 45;
    for (const double factor : {wide, high}) {
      EXPECT_GE(factor, 0.6 - 1e-9);
      EXPECT_LE(factor, 1 + 1e-9);
      EXPECT_NEAR(factor * 10, std::round(factor * 10), 1e-9);
    }
    EXPECT_EQ(ribbon.position(), (Vec2{180, 320}));
  }
  const std::vector<Shape> stars = fst_newManyShapeStar({.amount = 4});
  ASSERT_EQ(stars.size(), 4u);
  for (const Shape& star : stars) EXPECT_EQ(star.size(), stars[0].size());  // One size for the whole call.
}

}  // namespace
}  // namespace qox
