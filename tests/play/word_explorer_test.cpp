// The word explorer played by touches: every category opens, autoplay shows and speaks every word, a traced word
// pays its gold, and leaving leaves nothing running.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <span>

#include "drive/session.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "src/scene_table.hpp"
#include "src/unit/u_01_05_0010_word_explorer/categories.hpp"
#include "src/unit/u_01_05_0010_word_explorer/letter_words.hpp"
#include "src/unit/u_01_05_0010_word_explorer/trace_reward.hpp"
#include "tests/play/settle_steps.hpp"

namespace {

namespace fs = std::filesystem;
namespace explorer = app::unit::word_explorer;
using nlohmann::json;

constexpr std::string_view kHome = "src.unit.u_00_00_0000";
constexpr std::string_view kExplorer = "src.unit.u_01_05_0010";
constexpr std::string_view kTraceButton = "images/share/cat_writing_1.png";
constexpr std::string_view kAutoplay = "qox/qox_images/btn_re_3.png";
constexpr std::string_view kCloseDetail = "qox/qox_images/x_.png";

class WordExplorerPlay : public ::testing::Test {
 protected:
  WordExplorerPlay() : folder(fs::temp_directory_path() / fmt::format("fablewick-explorer-{}", ::getpid())) {
    fs::create_directories(folder / "data" / "support");
    fs::create_directories(folder / "data" / "documents");
    std::ofstream(folder / "data" / "support" / "privacyPolicy") << "agree";
    open(960, 640);
  }
  // A new life of the app on the same stored files, on a screen of that many pixels.
  void open(int width, int height) {
    session.reset();
    platform::DesktopOptions options{.dataFolder = (folder / "data").string(),
                                     .resourceFolder = std::getenv("FABLEWICK_RESOURCES"),
                                     .width = width,
                                     .height = height,
                                     .homeScene = std::string(kHome),
                                     .settings = {"adTestMode=true"}};
    auto opened = drive::Session::open(options);
    if (auto* complaint = std::get_if<std::string>(&opened)) ADD_FAILURE() << *complaint;
    if (auto* made = std::get_if<std::unique_ptr<drive::Session>>(&opened)) session = std::move(*made);
  }

 public:
  ~WordExplorerPlay() override {
    session.reset();
    fs::remove_all(folder);
  }

 protected:
  json run(const std::string& command) const { return json::parse(session->run(command)); }
  json settle() const { return play::settle(commands); }
  void arriveAt(std::string_view scene) const { play::arriveAt(commands, scene); }
  void tap(const json& box) const {
    const double x = (box[0].get<double>() + box[2].get<double>()) / 2;
    const double y = (box[1].get<double>() + box[3].get<double>()) / 2;
    run(fmt::format("down {} {}", x, y));
    run(fmt::format("up {} {}", x, y));
  }
  // The box of the shown picture whose middle is at least `margin` inside the screen's width.
  std::optional<json> findImage(std::string_view image, double margin = 0) const {
    const json seen = run("look");
    for (const json& object : seen["objects"]) {
      const json& box = object["box"];
      const double middle = (box[0].get<double>() + box[2].get<double>()) / 2;
      if (object.contains("image") && object["image"].get<std::string>() == image && middle > margin &&
          middle < 960 - margin) {
        return box;
      }
    }
    return std::nullopt;
  }
  std::string coverOf(const explorer::Category& category) const {
    return fmt::format("images/share/{}", category.cover);
  }
  // Drags the strip left until the cover stands on the screen.
  std::optional<json> findCover(const explorer::Category& category) const {
    for (int drag = 0; drag < 40; ++drag) {
      if (auto box = findImage(coverOf(category), 100)) return box;
      // A slow drag that stops before it lifts, so that the strip moves by the drag alone.
      run("down 700 200");
      for (int x = 660; x >= 460; x -= 40) run(fmt::format("move {} 200", x)), run("wait 16");
      run("wait 400");
      run("up 460 200");
      settle();
    }
    return std::nullopt;
  }
  // Drags a finger along the board's touch points (nearly clear circles, which the look lists from a stroke's end
  // back to its start), a run of close points at a time: a run the board does not take yet is simply ignored.
  bool traceStroke() const {
    std::vector<std::array<double, 2>> points;
    const json seen = run("look");
    for (const json& object : seen["objects"]) {
      const json& box = object["box"];
      if (object.value("shape", std::string()) == "circle" && !object.contains("image") && object["touch"] == true &&
          object["alpha"].get<double>() < 0.05) {
        points.push_back(
            {(box[0].get<double>() + box[2].get<double>()) / 2, (box[1].get<double>() + box[3].get<double>()) / 2});
      }
    }
    if (points.empty()) return false;
    std::ranges::reverse(points);
    run(fmt::format("down {} {}", points[0][0], points[0][1]));
    for (std::size_t i = 1; i < points.size(); ++i) {
      const auto& [fromX, fromY] = points[i - 1];
      const auto& [toX, toY] = points[i];
      if (std::hypot(toX - fromX, toY - fromY) > 30) {  // The next stroke.
        run(fmt::format("up {} {}", fromX, fromY));
        run("wait 300");
        run(fmt::format("down {} {}", toX, toY));
        continue;
      }
      for (int step = 1; step <= 3; ++step) {
        run(fmt::format("move {} {}", fromX + (toX - fromX) * step / 3, fromY + (toY - fromY) * step / 3));
      }
      run("wait 16");
    }
    run(fmt::format("up {} {}", points.back()[0], points.back()[1]));
    return true;
  }
  // An interstitial may stand over the screen after a category or the test opens: close it.
  void closeAdvert() const {
    const json seen = run("look");
    for (const json& object : seen["objects"]) {
      if (object.value("text", std::string()) == "Close") return tap(object["box"]), void(settle());
    }
  }
  std::optional<json> findText(std::string_view text) const {
    const json seen = run("look");
    std::optional<json> found;
    for (const json& object : seen["objects"]) {
      if (object.value("text", std::string()) == text) found = object["box"];
    }
    return found;
  }
  // As the child waits for a text to come: the steps of a test follow one another on timers of a few seconds.
  std::optional<json> textWhenShown(std::string_view text) const {
    for (int look = 0; look < 100; ++look, run("wait 100")) {
      if (auto found = findText(text)) return found;
    }
    return {};
  }
  int storedGold() const {
    std::ifstream gold(folder / "data" / "documents" / "p1_gold_inTheGame");
    int stored = 0;
    gold >> stored;
    return stored;
  }
  // Traces the open overlay stroke by stroke until the word has paid, or gives up.
  bool traceUntilPaid(int goldBefore) const {
    for (int stroke = 0; stroke < 60 && storedGold() == goldBefore; ++stroke) {
      if (!traceStroke()) run("wait 1000");  // Asks again a moment later while the board shows no stroke.
      settle();
    }
    return storedGold() > goldBefore;
  }
  void storeLevel(int level) const {
    std::ofstream(folder / "data" / "documents" / "dataSet_u_01_05_0010")
        << fmt::format(R"({{"verNum": 1, "Word_Trace_Level": {{"recordItemIndex": {0}, "setValue": {0}}}}})", level);
  }
  json slideBack() const {
    run("down 99 66");
    for (int x = 139; x <= 520; x += 40) run(fmt::format("move {} 66", x)), run("wait 16");
    return run("up 520 66");
  }
  // Opens the explorer from home; `home` is given what runs there first.
  void enter(json* home = nullptr) const {
    arriveAt(kHome);
    if (home) *home = run("stats");
    ASSERT_EQ(run(fmt::format("goto {}", kExplorer))["scene"], kExplorer);
    settle();
  }
  // Nothing more runs than in `stats`, taken before.
  void expectRunningAsAt(const json& stats) const {
    const json now = run("stats");
    for (const char* count : {"timers", "tweens", "frameListeners", "objectCount"}) {
      EXPECT_EQ(now[count], stats[count]) << count;
    }
  }
  static std::vector<std::string> letterWordsInOrder() {
    std::vector<std::string> words;
    for (const auto& row : explorer::letterWords()) words.insert(words.end(), row.begin(), row.end());
    return words;
  }
  static std::set<std::string> soundsOf(const json& answer) {
    std::set<std::string> files;
    for (const json& sound : answer["sounds"]) files.insert(sound["file"]);
    return files;
  }

  fs::path folder;
  // The app's answer to a command, for the steps that wait.
  std::function<json(const std::string&)> commands = [this](const std::string& command) { return run(command); };
  std::unique_ptr<drive::Session> session;
};

TEST_F(WordExplorerPlay, EveryCategoryOpensAndItsAutoplayShowsAndSpeaksEveryWord) {
  ASSERT_TRUE(session);
  enter();
  for (const explorer::Category& category : explorer::categories()) {
    SCOPED_TRACE(category.key);
    const auto cover = findCover(category);
    ASSERT_TRUE(cover) << coverOf(category);
    tap(*cover);
    const json opened = settle();
    EXPECT_TRUE(soundsOf(opened).contains(fmt::format("sounds/os/os_p002_{}.mp3", qox::wordKey(category.key))));
    closeAdvert();
    const auto autoplay = findImage(kAutoplay);
    ASSERT_TRUE(autoplay) << "the view is open";
    tap(*autoplay);
    const bool letters = category.key == "ALPHABETS";
    const std::vector<std::string> words = letters ? letterWordsInOrder() : explorer::wordsOf(category);
    // A letter's word is opened, spelled a second a character and closed; a number counts its pictures one a
    // second; a shape, a colour or a picture is shown for 2 s.
    long long walk = 500;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (letters) {
        walk += 5500 + 1000 * static_cast<long long>(words[i].size());
      } else if (category.key == "NUMBERS") {
        walk += 1000 * static_cast<long long>(i + 1) + 2000;
      } else {
        walk += 2000;
      }
    }
    const json walked = run(fmt::format("wait {}", walk));
    EXPECT_EQ(walked["missing"], json::array());
    const std::set<std::string> heard = soundsOf(walked);
    for (const std::string& word : words) {
      EXPECT_TRUE(heard.contains(fmt::format("sounds/os/os_p002_{}.mp3", qox::wordKey(word)))) << word;
    }
    EXPECT_TRUE(slideBack()["scene"] == kExplorer);
    ASSERT_TRUE(findImage(kAutoplay)) << "autoplay keeps the view open";
    tap(*autoplay);
    settle();
    while (findImage(kCloseDetail)) slideBack(), settle();  // A letter's detail closes first.
    slideBack();
    settle();
    EXPECT_FALSE(findImage(kAutoplay)) << "the view has closed";
  }
}

class WordExplorerLevelPlay : public WordExplorerPlay, public ::testing::WithParamInterface<int> {};

TEST_P(WordExplorerLevelPlay, AWordIsTracedAtEachLevelAndPaysItsGold) {
  ASSERT_TRUE(session);
  storeLevel(GetParam());
  enter();
  const auto cover = findCover(explorer::categories()[1]);  // NUMBERS, whose first word is "one": one gold.
  ASSERT_TRUE(cover);
  tap(*cover);
  settle();
  closeAdvert();
  tap(*findImage(kTraceButton));
  settle();
  EXPECT_TRUE(traceUntilPaid(0));
  EXPECT_EQ(storedGold(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, WordExplorerLevelPlay, ::testing::Values(1, 2, 3, 4, 5));

// At every screen shape the gear and the test button, at the height of its pulse too, stand wholly on the screen and
// clear of the strip's window, so that they hide no part of a card.
TEST_F(WordExplorerPlay, TheGearAndTheTestButtonCoverNoCard) {
  const auto overlap = [](const json& a, const json& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
  };
  const std::string firstCover = coverOf(explorer::categories().front());
  for (const auto& [width, height] : {std::pair{960, 640}, {1136, 640}, {1386, 640}, {960, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    open(width, height);
    ASSERT_TRUE(session);
    enter();
    const double halfW = std::max(480.0, width * 320.0 / height), halfH = std::max(320.0, height * 480.0 / width);
    const json screen = {480 - halfW, 320 - halfH, 480 + halfW, 320 + halfH};
    for (int sample = 0; sample < 20; ++sample, run("wait 200")) {  // Over one whole pulse.
      const json shown = run("look")["objects"];
      const auto image = [&shown](const std::string& path) {
        return std::ranges::find_if(shown, [&](const json& object) { return object.value("image", "") == path; });
      };
      const auto cover = image(firstCover);
      ASSERT_NE(cover, shown.end());
      ASSERT_TRUE(cover->contains("clip"));
      const json& window = (*cover)["clip"];
      for (const std::string button : {"images/share/girl_test_1.png", "qox/qox_images/gear_setting_2.png"}) {
        const auto found = image(button);
        ASSERT_NE(found, shown.end()) << button;
        const json& box = (*found)["box"];
        EXPECT_FALSE(overlap(box, window)) << button << " at " << box.dump() << ", the strip at " << window.dump();
        EXPECT_TRUE(box[0] >= screen[0] && box[1] >= screen[1] && box[2] <= screen[2] && box[3] <= screen[3])
            << button << " at " << box.dump();
      }
    }
  }
}

// At every screen shape the strip at rest, on its first cards and on its last, shows each card whole or not at all,
// with no fade over any: a card and its name read whole wherever the child leaves the strip.
TEST_F(WordExplorerPlay, TheStripAtEitherRestShowsOnlyWholeCards) {
  const auto cardsShown = [this] {
    const json shown = run("look")["objects"];
    std::vector<json> cards;
    for (const explorer::Category& category : explorer::categories()) {
      const auto cover = std::ranges::find_if(
          shown, [&](const json& object) { return object.value("image", "") == coverOf(category); });
      if (cover == shown.end() || !cover->contains("clip")) continue;
      const json& box = (*cover)["box"];
      const json& window = (*cover)["clip"];
      const bool inside = box[0] >= window[0].get<double>() - 0.5 && box[2] <= window[2].get<double>() + 0.5;
      const bool outside = box[2] <= window[0] || box[0] >= window[2];
      EXPECT_TRUE(inside || outside) << category.key << " at " << box.dump() << ", the strip at " << window.dump();
      if (inside) cards.emplace_back(category.key);
    }
    for (const json& object : shown) {  // The fades: a bare strip as tall as the window at each of its ends.
      const json& box = object["box"];
      const bool isFade = object.value("shape", "") == "rect" && !object.contains("image") &&
                          std::abs(box[2].get<double>() - box[0].get<double>() - 70) < 1 &&
                          std::abs(box[3].get<double>() - box[1].get<double>() - 560) < 1;
      if (isFade) {
        EXPECT_LT(object["alpha"].get<double>(), 0.01) << object.dump();
      }
    }
    return cards;
  };
  for (const auto& [width, height] : {std::pair{960, 640}, {1386, 640}, {960, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    open(width, height);
    ASSERT_TRUE(session);
    enter();
    const std::vector<json> first = cardsShown();
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first.front(), "ALPHABETS");
    for (int fling = 0; fling < 12; ++fling) {  // Quick flings, each let go while the finger still moves.
      run("down 800 200");
      for (int x = 700; x >= 200; x -= 100) run(fmt::format("move {} 200", x));
      run("up 200 200");
      run("wait 300");
    }
    settle();
    const std::vector<json> last = cardsShown();
    ASSERT_GE(last.size(), 2u);
    EXPECT_EQ(last.back(), "SPACE");
  }
}

// With a category open, the buttons beside it (autoplay, trace, test and gear) lie over none of its letters and
// pictures and over none of each other, so that a tap on the first letter or on the last picture is the child's.
TEST_F(WordExplorerPlay, InAnOpenCategoryTheButtonsCoverNoLetterAndNoPicture) {
  const auto overlap = [](const json& a, const json& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
  };
  // The autoplay button is its plate; its arrows lie on it.
  const std::set<std::string> buttons = {"qox/qox_images/btn_30.png", std::string(kTraceButton),
                                         "images/share/girl_test_1.png", "qox/qox_images/gear_setting_2.png"};
  for (const auto& [width, height] : {std::pair{960, 640}, {1386, 640}, {960, 720}}) {
    const std::span<const explorer::Category> all = explorer::categories();
    for (const explorer::Category& category : {all[0], all[1], all[4], all[5]}) {  // Letters, numbers, pictures.
      SCOPED_TRACE(fmt::format("{}x{} {}", width, height, category.key));
      open(width, height);
      ASSERT_TRUE(session);
      enter();
      const auto cover = findCover(category);
      ASSERT_TRUE(cover);
      tap(*cover);
      settle();
      closeAdvert();
      // What the view shows lies over its teal panel; the strip's cards lie under it.
      const json shown = run("look")["objects"];
      std::size_t above = 0;
      for (std::size_t i = 0; i < shown.size(); ++i) {
        const json& box = shown[i]["box"];
        if (shown[i].value("shape", "") == "rect" && box[2].get<double>() - box[0].get<double>() == 960 &&
            box[3].get<double>() - box[1].get<double>() == 560) {
          above = i + 1;
        }
      }
      ASSERT_GT(above, 0u) << "the view is open";
      std::vector<json> controls, pieces;
      for (std::size_t i = above; i < shown.size(); ++i) {
        const json& object = shown[i];
        const std::string image = object.value("image", "");
        if (image.empty() || image == kAutoplay || object["touch"] != true) continue;
        const json& box = object["box"];
        if (buttons.contains(image)) {
          controls.push_back(object);
        } else if (box[2].get<double>() - box[0].get<double>() < 400 && image.find("btn_back") == std::string::npos) {
          pieces.push_back(object);  // A letter tile, a number tile or a picture of the view.
        }
      }
      ASSERT_GE(controls.size(), 3u) << shown.dump();
      ASSERT_FALSE(pieces.empty());
      for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
          EXPECT_FALSE(overlap(controls[i]["box"], controls[j]["box"]))
              << controls[i]["image"] << " on " << controls[j]["image"];
        }
        for (const json& piece : pieces) {
          EXPECT_FALSE(overlap(controls[i]["box"], piece["box"]) &&
                       overlap(controls[i]["box"], piece.value("clip", piece["box"])))
              << controls[i]["image"] << " at " << controls[i]["box"].dump() << " on " << piece["image"] << " at "
              << piece["box"].dump();
        }
      }
    }
  }
}

TEST_F(WordExplorerPlay, AnOlderSettingWhoseVersionIsNoNumberKeepsTheChildsLevel) {
  ASSERT_TRUE(session);
  std::ofstream(folder / "data" / "documents" / "dataSet_u_01_05_0010")
      << R"({"verNum": "one", "Word_Trace_Level": {"recordItemIndex": 1, "setValue": 1}})";
  enter();
  std::ifstream file(folder / "data" / "documents" / "dataSet_u_01_05_0010");
  const json stored = json::parse(file);
  EXPECT_EQ(stored["verNum"], 1);
  EXPECT_EQ(stored["Word_Trace_Level"]["setValue"], 1);
}

TEST_F(WordExplorerPlay, TheTenWordTestIsPlayedToItsResult) {
  ASSERT_TRUE(session);
  enter();
  tap(*findImage("images/share/girl_test_1.png"));
  settle();
  closeAdvert();
  const auto ok = findText("OK");
  ASSERT_TRUE(ok);
  tap(*ok);
  EXPECT_TRUE(findText("OK")) << "nothing ticked: the picker stays";
  tap(*findImage("images/share/abc_1.png"));  // ALPHABETS: ten letters, a gold each.
  settle();
  tap(*ok);
  settle();
  closeAdvert();
  for (int word = 1; word <= 10; ++word) {
    SCOPED_TRACE(word);
    const auto go = textWhenShown("GO");  // After the test's opening, or the star of the word before.
    ASSERT_TRUE(go);
    tap(*go);
    settle();  // Until the word's clock has started.
    ASSERT_TRUE(traceUntilPaid(word - 1));
    if (word < 10) play::settleAll(commands);  // The star flies, flashes and bursts on the stage.
  }
  EXPECT_EQ(storedGold(), 10);
  // The celebration: its six characters peek in and out in step, five times, and it ends nine seconds after its
  // music starts; until then its backdrop keeps every touch from the test and the picker below.
  std::optional<long long> started;
  for (int step = 0; step < 200 && !started; ++step) {
    const json answer = run("wait 50");
    for (const json& sound : answer["sounds"]) {
      if (sound["file"] == "sounds/se/blackout9.mp3") started = sound["ms"].get<long long>();
    }
    EXPECT_EQ(answer["missing"], json::array());
  }
  ASSERT_TRUE(started) << "the celebration's music";
  const auto waitUntil = [&](long long ms) { run(fmt::format("wait {}", ms - run("wait 0")["ms"].get<long long>())); };
  const auto blocked = [&] {
    const json seen = run("look");
    return std::ranges::any_of(seen["objects"], [](const json& object) {
      const json& box = object["box"];
      return object.value("shape", std::string()) == "rect" && object["touch"] == true &&
             box[2].get<double>() - box[0].get<double>() > 1.2 * 960;
    });
  };
  waitUntil(*started + 8900);
  EXPECT_TRUE(blocked()) << "the celebration still runs";
  const auto selectAll = findText("Select All");
  ASSERT_TRUE(selectAll);
  // Whether a tap on it is heard: the sounds of a frame come with the answer after it.
  const auto tapHeard = [&] {
    const double x = ((*selectAll)[0].get<double>() + (*selectAll)[2].get<double>()) / 2 + 7;
    const double y = ((*selectAll)[1].get<double>() + (*selectAll)[3].get<double>()) / 2 - 5;
    std::set<std::string> heard = soundsOf(run(fmt::format("down {} {}", x, y)));
    heard.merge(soundsOf(run(fmt::format("up {} {}", x, y))));
    heard.merge(soundsOf(run("wait 50")));
    return heard.contains(std::string(qox::kTapSound));
  };
  EXPECT_FALSE(tapHeard()) << "a touch reaches nothing while it runs";
  waitUntil(*started + 9100);
  EXPECT_FALSE(blocked()) << "the celebration has ended";
  EXPECT_FALSE(findText("GO"));
  EXPECT_TRUE(tapHeard()) << "the picker answers again";
}

TEST_F(WordExplorerPlay, LeavingDuringAWalkLeavesNothingRunning) {
  ASSERT_TRUE(session);
  json before;
  enter(&before);
  const auto cover = findCover(explorer::categories()[5]);
  ASSERT_TRUE(cover);
  tap(*cover);
  settle();
  closeAdvert();
  const auto autoplay = findImage(kAutoplay);
  ASSERT_TRUE(autoplay);
  tap(*autoplay);
  run("wait 5000");  // Left in the middle of its walk.
  tap(*autoplay);
  settle();
  slideBack();
  settle();
  slideBack();
  EXPECT_EQ(settle()["scene"], kHome);
  expectRunningAsAt(before);
}

TEST_F(WordExplorerPlay, ItsSettingsLeftOpenGoWithIt) {
  ASSERT_TRUE(session);
  enter();
  const auto gear = findImage("qox/qox_images/gear_setting_2.png");
  ASSERT_TRUE(gear);
  tap(*gear);
  settle();
  run(fmt::format("goto {}", kHome));
  settle();
  const json seen = run("look");
  for (const json& object : seen["objects"]) EXPECT_NE(object.value("text", ""), "Word Trace Level");
  slideBack();
  EXPECT_EQ(settle()["scene"], kExplorer) << "the next screen's back button was covered";
}

TEST_F(WordExplorerPlay, LeavingDuringTheTestLeavesNothingRunning) {
  ASSERT_TRUE(session);
  json before;
  enter(&before);
  tap(*findImage("images/share/girl_test_1.png"));
  settle();
  closeAdvert();
  tap(*findImage("images/share/abc_1.png"));
  tap(*findText("OK"));
  settle();
  closeAdvert();
  const auto go = textWhenShown("GO");
  ASSERT_TRUE(go);
  tap(*go);
  run("wait 2500");  // The clock runs and the first word is being traced.
  run("key back");
  EXPECT_EQ(run("wait 1000")["scene"], kExplorer) << "a word being traced is finished first";  // For a second.
  run(fmt::format("goto {}", kHome));  // Another screen takes over all the same.
  EXPECT_EQ(settle()["scene"], kHome);
  expectRunningAsAt(before);
}

// Slid back with no view open, the explorer goes home, whatever screen came before it; when it is home itself, to the
// title page in front of it.
struct BackCase {
  app::SceneParams given;
  std::string_view lands;
};

class WordExplorerBackPlay : public WordExplorerPlay, public ::testing::WithParamInterface<BackCase> {};

TEST_P(WordExplorerBackPlay, LeadsHomeRatherThanToTheScreenBefore) {
  ASSERT_TRUE(session);
  arriveAt(kHome);
  run("goto src.unit.u_01_05_0011");
  settle();
  app::goToScene(kExplorer, GetParam().given);
  settle();
  slideBack();
  EXPECT_EQ(settle()["scene"], GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, WordExplorerBackPlay,
    ::testing::Values(BackCase{{.homeScene = std::string(kHome)}, kHome},
                      BackCase{{.homeScene = std::string(kExplorer), .welcomeScene = std::string(kHome)}, kHome},
                      BackCase{{.homeScene = std::string(kExplorer)}, "src.scene_other.scene_welcome"},
                      BackCase{{}, "src.unit.u_01_05_0011"}));

// A drag that begins on a picture is no tap, yet it stops the title's spelling and chooses that picture for tracing.
TEST_F(WordExplorerPlay, ADragFromAPictureStopsTheSpellingAndChoosesItForTracing) {
  ASSERT_TRUE(session);
  enter();
  const auto space = std::ranges::find_if(explorer::categories(), [](const auto& c) { return c.key == "SPACE"; });
  ASSERT_NE(space, explorer::categories().end());
  const auto cover = findCover(*space);
  ASSERT_TRUE(cover);
  tap(*cover);
  settle();
  closeAdvert();
  const std::vector<std::string> words = explorer::wordsOf(*space);
  const auto spoken = [](const std::string& word) {
    return fmt::format("sounds/os/os_p002_{}.mp3", qox::wordKey(word));
  };
  std::set<std::string> files;  // Of the category's pictures.
  const auto map = app::words::englishWordList().fun_getList_englishWordImageName_1to26();
  for (const std::string& word : words) {
    if (const auto entry = map.find(app::words::pictureKey(word)); entry != map.end()) {
      for (const std::string& file : entry->second) files.insert("images/share/" + file);
    }
  }
  // The strip's pictures, left first.
  const auto pictures = [this, &files] {
    std::vector<json> found;
    const json seen = run("look");
    for (const json& object : seen["objects"]) {
      const json& box = object["box"];
      const json clip = object.value("clip", box);
      const json shown = {std::max(box[0].get<double>(), clip[0].get<double>()), box[1],
                          std::min(box[2].get<double>(), clip[2].get<double>()), box[3]};  // What the strip shows.
      if (object.value("touch", false) && files.contains(object.value("image", std::string())) &&
          shown[2].get<double>() - shown[0].get<double>() > 40) {
        found.push_back(shown);
      }
    }
    std::ranges::sort(found, {}, [](const json& box) { return box[0].get<double>(); });
    return found;
  };
  // The second picture tapped, centred, titled, and its title spelling.
  std::vector<json> shown = pictures();
  ASSERT_GE(shown.size(), 2u);
  tap(shown[1]);
  settle();
  const json titled = run("look");
  std::optional<json> letter;
  for (const json& object : titled["objects"]) {
    const json& box = object["box"];
    if (object.value("touch", false) && object.value("image", std::string()).starts_with("qox/qox_images/az_") &&
        box[1].get<double>() < 240) {  // In the view's top band, where the title stands.
      letter = box;
    }
  }
  ASSERT_TRUE(letter) << "the title";
  tap(*letter);
  const json spelling = run("wait 1100");  // A second a letter: the first is heard.
  ASSERT_TRUE(soundsOf(spelling).contains(spoken(words[1].substr(0, 1)))) << "the title spells its first letter";
  // A drag from the edge of the first picture, still in view at the left.
  shown = pictures();
  ASSERT_FALSE(shown.empty());
  const double y = (shown[0][1].get<double>() + shown[0][3].get<double>()) / 2;
  run(fmt::format("down 40 {}", y));
  for (int x = 80; x <= 360; x += 40) run(fmt::format("move {} {}", x, y)), run("wait 16");
  run(fmt::format("up 360 {}", y));
  const json after = run("wait 6000");  // Long enough for the spelling to have reached its word.
  const std::string key = qox::wordKey(words[1]);
  EXPECT_FALSE(soundsOf(after).contains(spoken(words[1]))) << "the spelling stopped before its word";
  std::ifstream record(folder / "data" / "documents" / "recordWordEnglish_v1");
  const std::string recorded((std::istreambuf_iterator<char>(record)), std::istreambuf_iterator<char>());
  EXPECT_EQ(recorded.find('"' + key + '"'), std::string::npos) << "nothing counted as heard";
  // The first picture's word is traced: "Sun" pays one gold where "Mercury" would pay two.
  ASSERT_EQ(explorer::goldFor(words[0]), 1);
  ASSERT_EQ(explorer::goldFor(words[1]), 2);
  tap(*findImage(kTraceButton));
  settle();
  EXPECT_TRUE(traceUntilPaid(0));
  EXPECT_EQ(storedGold(), 1);
}

}  // namespace
