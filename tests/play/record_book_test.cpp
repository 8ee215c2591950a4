// The record book played by touch: its pages, their heard and written counts, the arrows, a swipe and the letters.
#include <map>

#include "src/list/englishWordList_v1.hpp"
#include "src/scene_fablewicks/scene_learn_record.hpp"

#include "play/parents_fixture.hpp"

namespace play {
namespace {

class RecordBookPlay : public ParentsPlay {
 protected:
  RecordBookPlay() {
    // "Ant" is no key of the picture map, so it has no page; "banana" was heard too often for three digits.
    put("recordWordEnglish_v1",
        R"({"verNum": 9, "cat": {"write": 7}, "apple": {"sound": 3, "write": 1}, "Ant": {"sound": 2},)"
        R"( "banana": {"sound": 1200}})");
  }

  // The counts on the page in view, by their icon: the digits that stand in the icon's row, left to right.
  std::map<std::string, std::string> counts() {
    const json seen = run("look");
    std::map<double, std::string> digitsByX;
    std::map<std::string, std::string> rows;
    std::vector<std::pair<std::string, double>> icons;
    for (const json& object : seen["objects"]) {
      const std::string image = object.value("image", "");
      const double x = midX(object["box"]);
      if (x < 30 || x > 930) continue;  // Another page, beyond the pager's edges.
      if (image == "images/share/speaker_5.png") icons.emplace_back("heard", midY(object["box"]));
      if (image == "images/share/write_1.png") icons.emplace_back("written", midY(object["box"]));
    }
    for (const auto& [icon, y] : icons) {
      std::map<double, char> digits;
      for (const json& object : seen["objects"]) {
        const std::string image = object.value("image", "");
        const double x = midX(object["box"]);
        if (image.starts_with("qox/qox_images/num_3_") && x > 30 && x < 930 && std::abs(midY(object["box"]) - y) < 30) {
          digits[x] = image[image.size() - 5];
        }
      }
      for (const auto& [x, digit] : digits) rows[icon] += digit;
    }
    return rows;
  }
  bool shows(std::string_view picture) {
    return find([picture](const json& object) {
             const std::string image = object.value("image", "");
             const double x = midX(object["box"]);
             return image.find(picture) != std::string::npos && x > 30 && x < 930;
           })
        .has_value();
  }
  void arrow(bool right) {
    std::optional<json> chosen;
    const json seen = run("look");
    for (const json& object : seen["objects"]) {
      if (object.value("image", "") != "images/share/arrow_13.png") continue;
      if (!chosen || (midX(object["box"]) > midX(*chosen)) == right) chosen = object["box"];
    }
    tap(chosen);
    settle();
  }
  void swipe(double fromX, double toX) {
    run(fmt::format("down {} 400", fromX));
    for (int step = 1; step <= 8; ++step) {
      run(fmt::format("move {} 400", fromX + (toX - fromX) * step / 8));
      run("wait 16");
    }
    run(fmt::format("up {} 400", toX));
    settle();  // Until the page has glided into place.
  }

  using Counts = std::map<std::string, std::string>;
};

TEST_F(RecordBookPlay, PagesTurnThroughEveryRecordedWordWithAPicture) {
  open("src.scene_fablewicks.scene_learn_record");
  EXPECT_TRUE(shows("apple"));
  EXPECT_EQ(counts(), (Counts{{"heard", "003"}, {"written", "001"}}));

  arrow(false);
  EXPECT_TRUE(played("sounds/se/blip04.mp3")) << "nothing lies before the first page";
  arrow(true);
  EXPECT_TRUE(played("sounds/se/jump02.mp3"));
  EXPECT_EQ(counts(), (Counts{{"heard", "999"}})) << "a count above 999 shows as 999";
  arrow(true);
  EXPECT_EQ(counts(), (Counts{{"written", "007"}}));
  arrow(true);
  EXPECT_TRUE(played("sounds/se/blip04.mp3")) << "three pages: Ant has no picture";

  swipe(700, 300);  // Past the last page it comes back.
  EXPECT_EQ(counts(), (Counts{{"written", "007"}}));
  swipe(300, 820);  // However far, one page.
  EXPECT_TRUE(played("sounds/se/jump02.mp3"));
  EXPECT_EQ(counts(), (Counts{{"heard", "999"}}));

  tapImage("qox/qox_images/az_u_6_1.png");  // A, on the letter bar.
  settle();
  EXPECT_TRUE(shows("apple"));
  EXPECT_EQ(counts(), (Counts{{"heard", "003"}, {"written", "001"}}));
}

// A word of two is recorded as the word explorer speaks it, "ice cream", and as its picture key, "ice_cream": the
// parent finds one page for it, with the counts of both and the ice cream's picture.
TEST_F(RecordBookPlay, AWordWithASpaceHasOnePageForBothSpellings) {
  put("recordWordEnglish_v1",
      R"({"verNum": 1, "ice cream": {"sound": 2, "write": 4}, "dog": {"sound": 1}, "ice_cream": {"sound": 5}})");
  open("src.scene_fablewicks.scene_learn_record");
  EXPECT_TRUE(shows("images/share/dog_.png"));
  EXPECT_EQ(counts(), (Counts{{"heard", "001"}}));

  arrow(true);
  EXPECT_TRUE(played("sounds/se/jump02.mp3"));
  EXPECT_TRUE(shows("images/share/ice_cream_.png"));
  EXPECT_FALSE(shows("no_dog_1.png"));
  EXPECT_EQ(counts(), (Counts{{"heard", "007"}, {"written", "004"}}));
  arrow(true);
  EXPECT_TRUE(played("sounds/se/blip04.mp3")) << "two pages: both spellings share one";

  tapImage("qox/qox_images/az_u_6_9.png");  // I, on the letter bar.
  settle();
  EXPECT_TRUE(shows("images/share/ice_cream_.png"));
}

// On a page of both counts, at every screen shape, the left arrow keeps apart from the icons of the rows.
TEST_F(RecordBookPlay, TheLeftArrowKeepsClearOfTheCounts) {
  for (const auto& [width, height] : {std::pair{960, 640}, {1136, 640}, {1386, 640}, {960, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    open("src.scene_fablewicks.scene_learn_record", width, height);
    const json seen = run("look");
    std::optional<json> leftArrow;
    std::vector<json> icons;
    for (const json& object : seen["objects"]) {
      const std::string image = object.value("image", "");
      if (image == "images/share/arrow_13.png" && !leftArrow) leftArrow = object["box"];  // The left one is first.
      if (image == "images/share/speaker_5.png" || image == "images/share/write_1.png") icons.push_back(object["box"]);
    }
    ASSERT_TRUE(leftArrow);
    ASSERT_GE(icons.size(), 2u);
    for (const json& icon : icons) {
      const bool apart = icon[0] > (*leftArrow)[2] || icon[2] < (*leftArrow)[0] || icon[1] > (*leftArrow)[3] ||
                         icon[3] < (*leftArrow)[1];
      EXPECT_TRUE(apart) << icon.dump() << " and the arrow at " << leftArrow->dump();
    }
  }
}

TEST_F(RecordBookPlay, TouchingTheWordSpeaksIt) {
  open("src.scene_fablewicks.scene_learn_record");
  played("");
  tapImage("qox/qox_images/az_l_1_1.png");  // The "a" of "apple".
  EXPECT_TRUE(played("sounds/os/os_p002_apple.mp3"));
}

TEST_F(RecordBookPlay, ARecordThatCannotBeDecodedGivesABookWithoutPages) {
  put("recordWordEnglish_v1", "{ not json");
  open("src.scene_fablewicks.scene_learn_record");
  EXPECT_EQ(counts(), Counts{});
  arrow(true);
  EXPECT_TRUE(played("sounds/se/blip04.mp3"));
  EXPECT_EQ(contents("recordWordEnglish_v1"), "{ not json") << "the book writes nothing";
}

// Opened straight after the start flow, the book asks before it quits the app, untitled; "NO" keeps it open.
TEST_F(RecordBookPlay, BackAfterTheStartFlowAsksToExitUntitled) {
  session.reset();
  platform::DesktopOptions options{.dataFolder = (folder / "data").string(),
                                   .resourceFolder = std::getenv("FABLEWICK_RESOURCES"),
                                   .homeScene = "src.unit.u_00_00_0000"};
  auto opened = drive::Session::open(options);
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<drive::Session>>(opened));
  session = std::move(std::get<std::unique_ptr<drive::Session>>(opened));
  run("wait 1000");  // Still on the splash.
  ASSERT_EQ(scene(), "src.scene_brandedSplashScreen");
  run("goto src.scene_fablewicks.scene_learn_record");
  settle();

  const json asked = run("key back");
  ASSERT_TRUE(asked["alert"].is_object());
  EXPECT_EQ(asked["alert"]["title"], "");
  EXPECT_EQ(asked["alert"]["message"], "Exit App!?");
  EXPECT_EQ(asked["alert"]["buttons"], json::array({"NO", "OK"}));
  run("answer NO");
  settle();
  EXPECT_EQ(scene(), "src.scene_fablewicks.scene_learn_record");
}

// A book of every word must not build hundreds of pages to show one: it holds about as much as a book of four.
TEST_F(RecordBookPlay, ABookOfEveryWordFillsOnlyThePagesBesideTheOneInView) {
  open("src.scene_fablewicks.scene_learn_record");
  const auto objects = [this] { return run("stats")["objectCount"].get<int>(); };
  const int small = objects();

  json every = {{"verNum", 1}};
  for (const auto& [word, names] : app::words::englishWordList().fun_getList_englishWordImageName_1to26()) {
    every[word] = {{"sound", 5}, {"write", 2}};
  }
  ASSERT_GT(every.size(), 500u);
  put("recordWordEnglish_v1", every.dump());
  run("goto src.unit.u_00_00_0000");
  settle();
  run("goto src.scene_fablewicks.scene_learn_record");
  settle();
  // A plain sheet is two objects; a filled page is some twenty.
  EXPECT_LT(objects(), small + static_cast<int>(every.size()) * 4) << "plain sheets beyond the three filled";
  EXPECT_EQ(counts(), (Counts{{"heard", "005"}, {"written", "002"}}));

  arrow(true);
  arrow(true);
  EXPECT_EQ(counts(), (Counts{{"heard", "005"}, {"written", "002"}})) << "a page turned to is filled";
}

// The older record keeps a map of heard counts and one of written counts: the book lists the heard words in its own
// order, and a written count only when there is one above 0.
TEST(OlderRecordBook, ListsTheHeardWordsWithTheirWrittenCountsAboveZero) {
  const auto entries = app::SceneLearnRecord::olderRecordEntries(
      json::parse(R"({"sound": {"cat": 2, "apple": 5, "A": 1, "ant": 3}, "write": {"apple": 4, "cat": 0, "dog": 9}})"));
  std::vector<std::string> order;
  for (const auto& [word, counts] : entries) order.push_back(word);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "ant", "apple", "cat"})) << "dog was written but never heard";
  const std::map<std::string, app::WordRecord::Counts> byWord(entries.begin(), entries.end());
  EXPECT_EQ(byWord.at("apple").sound, 5);
  EXPECT_EQ(byWord.at("apple").write, 4);
  EXPECT_EQ(byWord.at("cat").sound, 2);
  EXPECT_FALSE(byWord.at("cat").write) << "a count of 0 shows no row";
  EXPECT_FALSE(byWord.at("ant").write);

  EXPECT_TRUE(app::SceneLearnRecord::olderRecordEntries(json::parse(R"({"write": {"cat": 1}})")).empty());
  EXPECT_TRUE(app::SceneLearnRecord::olderRecordEntries(json::parse("[1, 2]")).empty());
}

}  // namespace
}  // namespace play
