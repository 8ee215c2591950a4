/*
 * Checks a frame of four bars laid outside an area, and the rows of totem pictures that can
 * decorate it. The bars come in the order top, bottom, left, right, and the children after them
 * are the totem rows. Rows are also built on their own, so that spacing, rotation and picture
 * order can be worked out from the width and height given.
 */
#include "qox/globals/fun_simple_tool/border_frame.hpp"

#include <gtest/gtest.h>

#include "display_fixture.hpp"
#include "qox/globals/fun_simple_tool/border_totem.hpp"

namespace qox {
namespace {

class BorderTest : public DisplayTest {
 protected:
  BorderTest() {
    for (const std::string& path : defaultTotemImages()) fake.graphics.images[path] = {64, 64};
  }
};

TEST_F(BorderTest, FourBarsLieRoundTheAreaAndALaterSizeLaysThemOutAgain) {
  const auto frame = fst_border(400, 300);
  const auto& bars = frame->t_rect();
  // The bars lie wholly outside the area: half of 300 plus half of the bar's 45 is 172.5. Each is
  // longer than its side by a bar at both ends, 400 + 90 = 490, so the corners are covered.
  EXPECT_EQ(bars[0].position(), (Vec2{0, -172.5}));
  EXPECT_EQ(bars[0].size(), (Vec2{490, 45}));
  EXPECT_EQ(bars[1].position(), (Vec2{0, 172.5}));
  EXPECT_EQ(bars[2].position(), (Vec2{-222.5, 0}));
  EXPECT_EQ(bars[2].size(), (Vec2{45, 390}));
  EXPECT_EQ(bars[3].position(), (Vec2{222.5, 0}));

  // The bars fetched before this call show the new layout, so a caller need not ask for them
  // again.
  frame->setSize(30);
  EXPECT_EQ(bars[0].position(), (Vec2{0, -165}));
  EXPECT_EQ(bars[0].size(), (Vec2{460, 30}));
  EXPECT_EQ(bars[0].node()->cornerRadius, 30);
  EXPECT_EQ(frame->borderSize(), 30);
}

TEST_F(BorderTest, ATintReachesTheBarsOnlyAndAGradientRunsRoundTheFrame) {
  const auto frame = fst_border(400, 300, {.t_totemImagePathName = defaultTotemImages()});
  frame.setFillColor(_T_);
  for (const Shape& bar : frame->t_rect()) EXPECT_EQ(bar.fillColor(), _T_);
  EXPECT_EQ(frame.child(4).fillColor(), _W_);  // The first totem row stays as it was.

  frame->setGradientFill();
  const Direction ways[] = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};
  for (int i = 0; i < 4; ++i) {
    const auto& gradient = std::get<GradientFill>(frame->t_rect()[i].node()->fill);
    EXPECT_EQ(gradient.direction, ways[i]);
    EXPECT_EQ(gradient.from, _O_);
  }
}

TEST_F(BorderTest, ATotemRowRunsAlongTheLongerSideInsetByATotemAtBothEnds) {
  const Group row = fst_setBorderTotem({.w = 360, .h = 45, .rotation = 30});
  // The places run from -135 to 120; the next would be 171, past the limit of 180 - 45 = 135.
  ASSERT_EQ(row.numChildren(), 6);  // At 45 + 51 k from the left end while within 45 of the right one.
  for (int k = 0; k < 6; ++k) {
    EXPECT_DOUBLE_EQ(row.child(k).x(), -135 + 51 * k);
    EXPECT_DOUBLE_EQ(row.child(k).rotation(), 30 * (k + 1));
  }
  // The greater height turns the row upright, so y advances instead of x. One shared rotation
  // replaces the growing one and is brought below a full turn: 375 becomes 15.
  const Group upright = fst_setBorderTotem({.w = 45, .h = 360, .sameRotation = 375});
  ASSERT_EQ(upright.numChildren(), 6);
  EXPECT_DOUBLE_EQ(upright.child(5).y(), -135 + 255);
  EXPECT_DOUBLE_EQ(upright.child(5).rotation(), 15);
}

TEST_F(BorderTest, TheTotemPicturesRepeatFromTheFirstAfterTheLast) {
  const Group row = fst_setBorderTotem({.w = 540, .h = 45});  // Nine places.
  ASSERT_EQ(row.numChildren(), 9);
  for (int k = 0; k < 9; ++k) {
    // Place 5 starts the five pictures over, so places 5 to 8 show pictures 0 to 3.
    EXPECT_EQ(Shape(*row.child(k).node()).imagePath(), defaultTotemImages()[k % 5]);
  }
}

}  // namespace
}  // namespace qox
