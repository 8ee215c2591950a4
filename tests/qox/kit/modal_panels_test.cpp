/*
 * Opens six covering panels one after another above a full-screen counting rectangle and checks
 * that no tap or drag gets down to it. A last tap with the panels gone shows that the rectangle
 * does hear touches.
 */
#include "qox/interfaces/share_interface_api/consent_panel.hpp"
#include "qox/interfaces/share_interface_api/grown_ups_gate.hpp"
#include "qox/interfaces/share_interface_api/level_chooser.hpp"
#include "qox/interfaces/share_interface_api/password_pad.hpp"
#include "qox/interfaces/share_interface_api/settings_panel.hpp"
#include "qox/interfaces/share_interface_api/word_card.hpp"
#include "qox/kit/kit_fixture.hpp"

namespace qox {
namespace {

class ModalPanelsTest : public KitTest {};

// Every panel that covers the screen keeps each touch from what lies under it, wherever the finger comes down,
// taps and drags alike, and stays up for it.
TEST_F(ModalPanelsTest, NothingUnderACoveringPanelHearsATouch) {
  // The settings panel is built from this stored data set, so it has to be written before the
  // panel opens.
  put("dataSet_lesson", R"({"verNum": 1, "Level": {"title": "Level", "t_itemStr": ["E", "D"],
    "t_itemValue": [1, 2], "defaultItemIndex": 1, "t_itemImagePath": ["", ""]}})");
  // Each entry is a function so that its panel is built inside the loop, after the one before it
  // has been removed.
  const std::vector<std::pair<std::string, std::function<Group()>>> panels = {
      {"grown-ups gate", [] { return Group(sia_show_for_grown_ups({.isClose = true})); }},
      {"password pad", [] { return Group(sia_show_inputNumPassword()); }},
      {"consent panel", [] { return Group(sia_show_privacyPolicy_2()); }},
      {"level chooser", [] { return Group(sia_show_easyNormalHard({.optionsAmount = 4, .isClose = true})); }},
      {"settings panel", [] { return Group(sia_show_settingSV({.fileNameDataSet = "dataSet_lesson"})); }},
      {"word card", [] { return Group(sia_make_imgWordView({.word = "cat"})); }},
  };
  int behind = 0;
  const Shape under = newRect(stage(), actualW, actualH).at(centerX, centerY);
  under.onTouch([&](const TouchEvent&) { return ++behind, kConsume; });
  const std::vector<Vec2> places = {{screenLeft + 4, screenTop + 4},
                                    {screenRight - 4, screenBottom - 4},
                                    {screenLeft + 4, centerY},
                                    {centerX, screenBottom - 4}};
  for (const auto& [name, open] : panels) {
    const Group panel = open();
    for (const Vec2 at : places) tapAt(at);
    // A drag from one corner through the centre to another, since the taps above send no Moved
    // event.
    engine.touch(TouchPhase::Began, {screenLeft + 4, screenTop + 4});
    engine.touch(TouchPhase::Moved, {centerX, centerY});
    engine.touch(TouchPhase::Ended, {screenRight - 4, screenTop + 4});
    EXPECT_EQ(behind, 0) << name;
    EXPECT_TRUE(panel) << name;
    panel.remove();
    // Reset so that a panel that leaks touches fails under its own name alone.
    behind = 0;
  }
  // One tap is two events, so 2 here proves the zeros above came from the panels and not from a
  // deaf rectangle.
  tapAt({screenLeft + 4, screenTop + 4});
  EXPECT_EQ(behind, 2) << "with the panels gone the screen hears the press and the lift again";
}

}  // namespace
}  // namespace qox
