/*
 * Checks how lesson settings are read from a JSON data set, shown in a panel and written back.
 * Reading a setting that has no recorded choice records its default, so several tests call
 * sia_get_setting before they open the panel. A choice made in the panel reaches the file on OK,
 * and the tests compare the file itself through stored() and contents().
 */
#include "qox/interfaces/share_interface_api/settings_panel.hpp"

#include <filesystem>

#include "engine/scene/scene.hpp"
#include "qox/kit/kit_fixture.hpp"

namespace qox {
namespace {

constexpr std::string_view kFile = "dataSet_u_01_05_0010";

// The word explorer's tracing level, as its owner first writes it.
constexpr std::string_view kTraceLevel = R"({"verNum": 1, "Word_Trace_Level": {"title": "Word_Trace_Level",
  "isVisible": true, "t_itemStr": ["E", "D", "C", "B", "A"], "t_itemValue": [1, 2, 3, 4, 5], "defaultItemIndex": 3,
  "t_itemImagePath": ["", "", "", "", ""], "note": "kept"}})";

// Gives the tests the data set as it stands in the file. It is parsed afresh on each call, so a
// change held only in memory does not show; a missing or unparsable file gives a default Json.
class SettingsPanelTest : public KitTest {
 protected:
  engine::Json stored() const { return engine::parseJson(contents(kFile).value_or("")).value_or(engine::Json()); }
};

// Item indexes count from 1: default index 3 picks the third value, which is 3, and both the index
// and the value are recorded. The unknown "note" has to survive that write.
TEST_F(SettingsPanelTest, AFreshSettingTakesItsDefaultOnceAndKeepsWhatItDoesNotKnow) {
  put(kFile, kTraceLevel);
  EXPECT_EQ(sia_get_setting({.fileNameDataSet = std::string(kFile), .key = "Word_Trace_Level"}), 3);
  const std::string first = contents(kFile).value();
  EXPECT_EQ(stored()["Word_Trace_Level"]["recordItemIndex"], 3);
  EXPECT_EQ(stored()["Word_Trace_Level"]["setValue"], 3);
  EXPECT_EQ(stored()["Word_Trace_Level"]["note"], "kept");
  makeUnreadable("ignored");
  EXPECT_EQ(sia_get_setting({.fileNameDataSet = std::string(kFile), .key = "Word_Trace_Level"}), 3);
  // The second read finds a recorded choice and leaves the file as it was, byte for byte.
  EXPECT_EQ(contents(kFile), first);
  // A missing file and an unknown key both give no value instead of a made-up default.
  EXPECT_FALSE(sia_get_setting({.fileNameDataSet = "missing", .key = "Word_Trace_Level"}));
  EXPECT_FALSE(sia_get_setting({.fileNameDataSet = std::string(kFile), .key = "Nothing"}));
}

// The recorded index 2 wins over the default index 1, so the value is 20 and not 10.
TEST_F(SettingsPanelTest, ARecordedChoiceGivesTheValue) {
  put(kFile, R"({"verNum": 1, "Level": {"title": "Level", "t_itemStr": ["a", "b"], "t_itemValue": [10, 20],
                 "defaultItemIndex": 1, "recordItemIndex": 2}})");
  EXPECT_EQ(sia_get_setting({.fileNameDataSet = std::string(kFile), .key = "Level"}), 20);
  EXPECT_EQ(stored()["Level"]["recordItemIndex"], 2);
}

// "Alpha" and "alpha" are equal in lower case, so the capital breaks the tie and comes first; both
// precede "beta".
TEST_F(SettingsPanelTest, SettingsAreOrderedByTheirLowerCaseThenUpperCaseFirst) {
  SettingDataSet dataSet;
  for (const char* key : {"beta", "alpha", "Alpha"}) dataSet.settings[key] = {};
  EXPECT_EQ(settingOrder(dataSet), (std::vector<std::string>{"Alpha", "alpha", "beta"}));
}

TEST_F(SettingsPanelTest, ChoosingBThenOkStoresFourForTheLessonsNextQuestion) {
  put(kFile, kTraceLevel);
  // Records the default first, so that setValue is already 3 when the panel opens and the check
  // before OK has something to compare.
  sia_get_setting({.fileNameDataSet = std::string(kFile), .key = "Word_Trace_Level"});
  int behind = 0;
  newRect(stage(), actualW, actualH).at(centerX, centerY).onTouch([&](const TouchEvent&) {
    return ++behind, kConsume;
  });
  const auto panel = sia_show_settingSV({.fileNameDataSet = std::string(kFile)});
  EXPECT_TRUE(text("Word Trace Level"));
  // "B" is the fourth item, so its index and its value are both 4.
  tap(text("B"));
  // A tap in the corner neither reaches the screen below nor stores the choice.
  tapAt({screenLeft + 3, screenBottom - 3});
  EXPECT_EQ(stored()["Word_Trace_Level"]["setValue"], 3) << "nothing is saved before OK";
  EXPECT_EQ(behind, 0);
  tap(text("OK"));
  EXPECT_FALSE(panel);
  EXPECT_EQ(sia_get_setting({.fileNameDataSet = std::string(kFile), .key = "Word_Trace_Level"}), 4);
  EXPECT_EQ(stored()["Word_Trace_Level"]["recordItemIndex"], 4);
}

// A choice that cannot be stored is refused, not told as kept: the panel stays, and OK stores it once it can.
TEST_F(SettingsPanelTest, AnOkThatCannotStoreKeepsThePanelForAnotherTry) {
  put(kFile, kTraceLevel);
  sia_get_setting({.fileNameDataSet = std::string(kFile), .key = "Word_Trace_Level"});
  const std::string before = contents(kFile).value();
  const auto panel = sia_show_settingSV({.fileNameDataSet = std::string(kFile)});
  tap(text("B"));
  // A directory that holds the name used while writing keeps a file from being opened there.
  const auto refusal = document(std::string(kFile) + ".writing");
  std::filesystem::create_directory(refusal);  // Every write of the file now fails.
  tap(text("OK"));
  EXPECT_TRUE(panel);
  // The failed save must leave the earlier contents whole, with the default still recorded.
  EXPECT_EQ(contents(kFile), before);
  std::filesystem::remove(refusal);
  wait(1s);  // The refusal's shake is over.
  tap(text("OK"));
  EXPECT_FALSE(panel);
  EXPECT_EQ(stored()["Word_Trace_Level"]["recordItemIndex"], 4);
}

// Removed when hidden, as lessons are.
class Lesson : public Scene {
 public:
  void didHide() override { scenes::remove(name()); }
};

// The panel opens while "lesson" is the current scene, after a wait that lets the change finish.
// Going to "next" hides and removes that scene, and the panel's handle must then be empty.
TEST_F(SettingsPanelTest, APanelGoesWithTheScreenThatOpenedItAndNeverLiesOverTheNext) {
  put(kFile, kTraceLevel);
  scenes::go({.name = "lesson", .create = [] { return Ref<Scene>(make<Lesson>(stage())); }});
  wait(600ms);
  const auto panel = sia_show_settingSV({.fileNameDataSet = std::string(kFile)});
  scenes::go({.name = "next", .create = [] { return Ref<Scene>(make<Lesson>(stage())); }});
  wait(600ms);
  EXPECT_FALSE(panel);
}

TEST_F(SettingsPanelTest, AHiddenSettingShowsNowhereAndAnUnmarkedOneIsMarkedShown) {
  // "Hidden" is marked invisible and "Speed" carries no mark. OK writes true for "Speed" and
  // leaves the false of "Hidden" alone.
  put(kFile, R"({"verNum": 1,
    "Hidden": {"title": "Hidden", "isVisible": false, "t_itemStr": ["x", "y"], "t_itemValue": [1, 2],
               "defaultItemIndex": 1},
    "Speed": {"title": "Speed", "t_itemStr": ["slow", "fast"], "t_itemValue": [1, 2], "defaultItemIndex": 1,
              "t_itemImagePath": ["", ""]}})");
  sia_show_settingSV({.fileNameDataSet = std::string(kFile)});
  EXPECT_TRUE(text("Speed"));
  EXPECT_TRUE(text("slow"));
  // Looks through the whole stage, so a hidden title would be found wherever it was placed.
  walk(stage(), [](Object object) { EXPECT_NE(Text(*object.node()).text(), "Hidden"); });
  tap(text("OK"));
  EXPECT_EQ(stored()["Speed"]["isVisible"], true);
  EXPECT_EQ(stored()["Hidden"]["isVisible"], false);
}

// The arguments are the count of choices and the choice's index from 1, so the third of five sits
// in the middle at x 0. A count of 1 or 9, or an index past the count, gives no place.
TEST_F(SettingsPanelTest, EveryCountOfChoicesHasItsLayout) {
  EXPECT_EQ(choicePlace(2, 1), (Vec2{-240, -40}));
  EXPECT_EQ(choicePlace(5, 3), (Vec2{0, -40}));
  EXPECT_EQ(choicePlace(8, 8), (Vec2{360, 60}));
  EXPECT_FALSE(choicePlace(1, 1));
  EXPECT_FALSE(choicePlace(9, 1));
  EXPECT_FALSE(choicePlace(3, 4));
}

}  // namespace
}  // namespace qox
