/*
 * Checks two panels that ask the player to choose: the difficulty chooser and the list of cards to
 * tick. Taps go through the engine to the shown labels and pictures, and the panels answer through
 * the callbacks given when they are made. A panel's handle turns false once it has closed, which
 * is how the tests tell a finished choice from one still open.
 */
#include "qox/interfaces/share_interface_api/level_chooser.hpp"
#include "qox/interfaces/share_interface_api/multi_select_panel.hpp"
#include "qox/kit/kit_fixture.hpp"

namespace qox {
namespace {

class ChoosersTest : public KitTest {
 protected:
  ChoosersTest() {
    for (const char* name : {"btn_25.png", "leaf_17.png", "love_13.png", "btn_220.png", "crown_1.png", "btn_214.png",
                             "star_2.png", "card.png"}) {
      picture(name, {128, 128});
    }
    // Entered directly because this picture lies under imagesPath, while the picture helper puts
    // qoxImgPath in front.
    fake.graphics.images[std::string(imagesPath) + "btn_155.png"] = {200, 120};
  }
  // Measured from the middle of the screen, so a negative result stands above it.
  double centreY(std::string_view label) const {
    const Bounds box = text(label).contentBounds();
    return (box.yMin + box.yMax) / 2 - centerY;
  }
};

TEST_F(ChoosersTest, LevelsStandByTheirNumberInALayoutOfTwoToFour) {
  struct Case {
    int amount;
    std::vector<int> shown;
    std::vector<std::pair<std::string, double>> expected;
  };
  // Rows are 100 apart and the amount is held between two and four: 1 gives the two-row layout,
  // and 7 gives -135, -35, 65 and 165. A hidden level keeps its slot, so HARD stays at 65 when
  // only levels 1 and 3 are shown.
  const std::vector<Case> cases = {
      {1, {}, {{"EASY", -45}, {"NORMAL", 55}}},
      {7, {}, {{"EASY", -135}, {"SUPER HARD", 165}}},
      {4, {1, 3}, {{"EASY", -135}, {"HARD", 65}}},
      {3, {}, {{"NORMAL", 10}}},
  };
  for (const Case& c : cases) {
    const auto chooser = sia_show_easyNormalHard({.optionsAmount = c.amount, .t_optionsVisibleIndex = c.shown});
    for (const auto& [label, y] : c.expected) EXPECT_NEAR(centreY(label), y, 0.5) << label << " of " << c.amount;
    // A chooser left open would keep its labels on the stage, where the next case's search could
    // find them.
    chooser.remove();
  }
}

TEST_F(ChoosersTest, ALevelTapCallsItsHandlerAndClosesEvenWithoutOne) {
  int hard = 0;
  auto chooser = sia_show_easyNormalHard({.optionsAmount = 3, .onLevel_3 = [&] { ++hard; }});
  EXPECT_TRUE(shownPictures("x.png").empty());
  tap(text("HARD"));
  EXPECT_EQ(hard, 1);
  EXPECT_FALSE(chooser);
  // No handlers are given this time: the tap must close the chooser without calling an empty
  // function.
  chooser = sia_show_easyNormalHard();
  tap(text("NORMAL"));
  EXPECT_FALSE(chooser);
}

TEST_F(ChoosersTest, TheCloseKeyClosesWithoutChoosing) {
  int closed = 0;
  const auto chooser = sia_show_easyNormalHard({.isClose = true, .onClose = [&] { ++closed; }});
  tap(picture("x.png"));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(chooser);
}

// Adds an open panel of sixteen cards to the chooser pictures. The panel's callbacks write into
// the fixture, so a test can read what was handed over after the panel has gone.
class MultiSelectTest : public ChoosersTest {
 protected:
  MultiSelectTest() {
    std::vector<MultiSelectItem> items;
    for (int i = 1; i <= 16; ++i) items.push_back({fmt::format("TOPIC_{}", i), std::string(qoxImgPath) + "card.png"});
    items[0].label = "HOUSEHOLD_ITEMS";
    panel = sia_show_sv_checkBox({.tt_children_data = items,
                                  .onSelectOK = [this](const std::vector<std::string>& labels) { chosen = labels; },
                                  .onSelectNO = [this] { ++none; }});
  }
  // Reads the cards afresh at each call, in list order, so an index here matches the one in
  // cards().
  std::vector<bool> ticks() const {
    std::vector<bool> states;
    for (const auto& card : panel->cards()) states.push_back(card->isOn());
    return states;
  }

  Ref<MultiSelectPanel> panel;
  std::vector<std::string> chosen;
  int none = 0;
};

TEST_F(MultiSelectTest, ATapTicksACardAndADragStartedOnOneScrollsWithoutTicking) {
  const Vec2 onFirst = panel->cards()[0].localToContent();
  engine.touch(TouchPhase::Began, onFirst);
  // Eight moves of 30 make 240 units to the left, with a frame after each so that the list can
  // follow the finger.
  for (int step = 1; step <= 8; ++step) {
    engine.touch(TouchPhase::Moved, onFirst - Vec2{30.0 * step, 0});
    frames(1);
  }
  frames(20);  // Held still before lifting, so the list stops where the finger left it.
  engine.touch(TouchPhase::Ended, onFirst - Vec2{240, 0});
  wait(1s);
  EXPECT_EQ(std::ranges::count(ticks(), true), 0);
  EXPECT_LT(panel->sv_()->contentPosition().x, -100);
  // The tap works out the card's bounds at that moment, so it still hits after the list has
  // scrolled.
  tap(panel->cards()[1]);
  EXPECT_TRUE(ticks()[1]);
}

TEST_F(MultiSelectTest, SelectAllTicksEveryCardAndASecondTapUnticksThem) {
  tap(text("Select All"));
  EXPECT_EQ(std::ranges::count(ticks(), true), 16);
  tap(text("Select All"));
  EXPECT_EQ(std::ranges::count(ticks(), true), 0);
}

TEST_F(MultiSelectTest, OkHandsOverTheTickedLabelsInListOrderOrAsksAgain) {
  // With nothing ticked, OK calls onSelectNO and leaves the panel open for another try.
  tap(text("OK"));
  EXPECT_EQ(none, 1);
  EXPECT_TRUE(panel);
  // The fifth card is ticked before the first, yet the labels come out in list order and not in
  // the order of ticking.
  panel->cards()[4]->setState(true);
  panel->cards()[0]->setState(true);
  tap(text("OK"));
  EXPECT_EQ(chosen, (std::vector<std::string>{"HOUSEHOLD_ITEMS", "TOPIC_5"}));
  EXPECT_FALSE(panel);
}

TEST_F(MultiSelectTest, ItsDimBackdropLetsTouchesThrough) {
  int behind = 0;
  const Shape under = newRect(stage(), actualW, actualH).at(centerX, centerY);
  under.toBack();
  // The comma counts the event and then consumes it. One tap sends a press and a release, hence
  // the count of 2.
  under.onTouch([&](const TouchEvent&) { return ++behind, kConsume; });
  tapAt({centerX - 200, screenTop + 40});  // Above the list, beside the buttons.
  EXPECT_EQ(behind, 2);
}

}  // namespace
}  // namespace qox
