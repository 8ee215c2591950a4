/*
 * Checks the ways a check box changes state: a touch on its panel, a press on its small box, or
 * setState from code. Touches report through onComplete, which the fixture records in heard, while
 * setState runs only the callback passed to it. With the card's toggle off the panel no longer
 * switches, which lets a scroll view's caller decide instead. The last tests cover the label's
 * scale and the picture card's layout.
 */
#include "qox/display/mCheckBox.hpp"

#include <gtest/gtest.h>

#include "display_fixture.hpp"
#include "qox/display/mScrollView.hpp"

namespace qox {
namespace {

// A text box on (480, 320): its panel runs from x 360 to 600 and its small box, 60 wide, from 364.8 to 424.8.
class CheckBoxTest : public DisplayTest {
 protected:
  Ref<CheckBox> makeBox(CheckBoxTextOptions options = {}) {
    // The callback reads box, which is filled only once mCheckBoxText has returned, so it relies
    // on not being called while the box is being built. It also replaces any onComplete given in
    // the options.
    options.onComplete = [this] { heard.push_back(box->isOn()); };
    box = mCheckBoxText(options);
    box.setPosition(480, 320);
    return box;
  }
  Ref<CheckBox> box;
  std::vector<bool> heard;
};

// This point lies on the panel but right of the small box, which ends at 424.8; kSwitch is the
// middle of the small box.
constexpr Vec2 kPanel{560, 320};
constexpr Vec2 kSwitch{394.8, 320};

TEST_F(CheckBoxTest, ATouchOnThePanelSwitchesAtOnceAndTheOutlineShowsTheState) {
  makeBox({.isOn = true});
  EXPECT_DOUBLE_EQ(box->rect_bg().strokeWidth(), 6);
  EXPECT_TRUE(heard.empty());  // Not for the state it starts in.
  // The two phases are sent apart to show that the state changes on the press. The single entry in
  // heard afterwards proves that the release does not switch it again.
  touch(TouchPhase::Began, kPanel);
  EXPECT_FALSE(box->isOn());
  EXPECT_DOUBLE_EQ(box->rect_bg().strokeWidth(), 0);
  touch(TouchPhase::Ended, kPanel);
  EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(CheckBoxTest, APressOnTheSmallBoxSwitchesItTheSameWay) {
  makeBox();
  tap(kSwitch);
  EXPECT_TRUE(box->isOn());
  EXPECT_TRUE(box->checkboxSwitch()->isOn());
  EXPECT_DOUBLE_EQ(box->rect_bg().strokeWidth(), 6);
  EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(CheckBoxTest, SettingTheStateCallsItsOwnCallbackAndTheSameStateChangesNothing) {
  makeBox();
  int calls = 0;
  box->setState(true, [&] { ++calls; });
  // The state is already on, yet the callback still runs, so it cannot be taken as a sign of a
  // change.
  box->setState(true, [&] { ++calls; });
  EXPECT_TRUE(box->isOn());
  EXPECT_DOUBLE_EQ(box->rect_bg().strokeWidth(), 6);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(heard.empty());
}

TEST_F(CheckBoxTest, WithoutTheCardsToggleOnlyTheSmallBoxAndTheCodeSwitchIt) {
  makeBox();
  box->setCardToggle(false);
  tap(kPanel);
  EXPECT_FALSE(box->isOn());
  tap(kSwitch);
  EXPECT_TRUE(box->isOn());
  box->setState(false);
  EXPECT_FALSE(box->isOn());
}

TEST_F(CheckBoxTest, InAScrollViewTheCallerSwitchesTheTappedBox) {
  const auto first = mCheckBoxText(), second = mCheckBoxText();
  for (const auto& each : {first, second}) each->setCardToggle(false);
  // The list is declared before it is built because the callback has to name it to ask which child
  // was touched.
  Ref<ScrollView> list;
  list = mScrollView(
      {.svW = 600, .t_children = std::vector<Object>{first, second}, .fun_touchTarget = [&](const TouchEvent&) {
         const auto tapped = widgetOf<CheckBox>(list->touchTarget());
         tapped->setState(!tapped->isOn());
       }});
  tap({540, 320});  // The second panel spans 450 to 690, its small box 455 to 515.
  EXPECT_FALSE(first->isOn());
  EXPECT_TRUE(second->isOn());
}

TEST_F(CheckBoxTest, ALongLabelIsScaledUntilItsDiagonalFits) {
  makeBox({.text = "A label far too long for the panel"});
  // 1088 by 80 unscaled: its diagonal of 1091 is brought to 0.9 of (240 - 60), its width to 163.
  EXPECT_DOUBLE_EQ(box->text_label().xScale(), 0.15);
}

TEST_F(CheckBoxTest, APictureCardHasItsSmallBoxInTheBottomLeftCorner) {
  fake.graphics.images[std::string(qoxImgPath) + "no_cat_1.png"] = {100, 100};
  const auto card = mCheckBoxImgText();
  card.setPosition(480, 320);
  // This local box hides the fixture's member of the same name, which stays empty in this test.
  const Bounds box = card->checkboxSwitch().contentBounds();
  EXPECT_NEAR(box.xMin, 330, 3);
  EXPECT_NEAR(box.yMax, 470, 3);
  EXPECT_TRUE(card->img_());
  // 70 above the centre is well clear of the small box, so it is the card itself that switches.
  tap({480, 250});
  EXPECT_TRUE(card->isOn());
}

}  // namespace
}  // namespace qox
