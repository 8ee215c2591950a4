/*
 * Steps simulated frames, time and touches to check four kinds of display helper: a timed cover
 * that swallows touches, an object held in front of its siblings, colour copies and comparison,
 * and a test that a picture loads. Results are read from handles, which turn false once their
 * object is gone, and from child order, where a higher index lies nearer the front.
 */
#include <gtest/gtest.h>

#include "display_fixture.hpp"
#include "qox/globals/fun/colors.hpp"
#include "qox/globals/fun/image_check.hpp"
#include "qox/globals/fun/to_front.hpp"
#include "qox/globals/fun/touch_ban.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/toast.hpp"

namespace qox {
namespace {

using TouchBan = DisplayTest;

TEST_F(TouchBan, BlocksEveryTouchForItsTimeAndAsksOnceToWait) {
  int reached = 0;
  newRect(stage(), 960, 640).at(480, 320).onTouch([&](const TouchEvent& touch) {
    // The comma adds 1 for a touch's first event and 0 for later ones, then returns kConsume, so
    // reached counts taps rather than events.
    return reached += touch.began(), kConsume;
  });
  const Group blocker = f_touchBan();
  const Shape later = newRect(stage(), 960, 640).at(480, 320);  // Made after the ban, as a next screen would be.
  later.onTouch([&](const TouchEvent& touch) { return reached += touch.began(), kConsume; });
  frames(1);
  tap({480, 320});
  EXPECT_EQ(reached, 0);
  EXPECT_EQ(Toast::stackLength(), 1);
  tap({100, 100});
  EXPECT_EQ(Toast::stackLength(), 1);  // The first hint still shows: no second.
  wait(600ms);
  EXPECT_FALSE(blocker);
  tap({480, 320});
  EXPECT_EQ(reached, 1);
}

TEST_F(TouchBan, ALongerBanLastsItsTime) {
  const Group blocker = f_touchBan(2000ms);
  wait(1900ms);
  EXPECT_TRUE(blocker);
  wait(200ms);
  EXPECT_FALSE(blocker);
}

TEST_F(DisplayTest, AnObjectKeptInFrontStaysAboveWhatComesLaterUntilTheClockPassesItsTime) {
  wait(1000ms);  // The time is on the app's running clock, not counted from the call.
  const Group layer = newGroup(stage());
  const Shape kept = newRect(layer, 10, 10);
  bool isDone = false;
  f_objToFront(kept, {.time = 1500ms, .onComplete = [&] { isDone = true; }});
  newRect(layer, 10, 10);
  frames(1);
  EXPECT_EQ(layer.child(1), kept);
  // The clock is a little past 1000 ms here: 400 more stays short of 1500, and the next 200 goes
  // beyond it.
  wait(400ms);
  EXPECT_FALSE(isDone);
  wait(200ms);
  EXPECT_TRUE(isDone);
  newRect(layer, 10, 10);
  frames(1);
  EXPECT_NE(layer.child(2), kept);
}

TEST(Colors, AnAlphaCopyLeavesThePaletteAsItIsAndComparisonRoundsToTwoDecimals) {
  EXPECT_EQ(f_setColorAlpha(_R_), (Color{1, 0, 0, 0.6}));
  EXPECT_EQ(_R_.a, 1);
  EXPECT_EQ(f_setT_colorAlpha({_R_, _B_}, 0.2), (std::vector<Color>{{1, 0, 0, 0.2}, {0, 0, 1, 0.2}}));
  // 0.504 rounds to 0.50 and matches; 0.51 keeps its second decimal and differs.
  EXPECT_TRUE(f_compareColor({0.504, 0, 0, 1}, {0.5, 0, 0, 1}));
  EXPECT_FALSE(f_compareColor({0.51, 0, 0, 1}, {0.5, 0, 0, 1}));
}

TEST_F(DisplayTest, AnImageCheckTellsWhetherThePictureLoads) {
  EXPECT_TRUE(f_isImageExist("images/wide.png"));
  EXPECT_FALSE(f_isImageExist("images/none.png"));
  // The failed check above must not count as a missing picture in the engine's own list.
  EXPECT_TRUE(engine.takeMissing().empty());
}

}  // namespace
}  // namespace qox
