// The beach word builder played by touches: reached from the hub's train, a word spelled with mistakes at each level,
// the drops from hard to normal to easy, the gold and the word record, the sea's big celebration, the holds of the
// payment, the music without its file, and leaving at any moment.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "qox/globals/fun/audio_words.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "tests/play/lesson_play.hpp"

namespace {

constexpr const char* kBeach = "src.unit.u_01_05_0107";
constexpr const char* kHub = "src.scene_fablewicks.scene_game_alphabet";
constexpr const char* kWaves = "sounds/se/bgm_m_beach_waves_1.mp3";
constexpr double kStripY = 500;  // The tiles' and the word buttons' middle.

bool sameLetter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

class BeachPlay : public LessonPlay {
 protected:
  struct Tile {
    Json box;
    char letter = ' ';
  };

  // As a child opens it: by its car on the hub's train.
  void open(int level) {
    fromHub("images/share/icon_u_01_05_0107.png");
    ASSERT_EQ(scene(), kBeach);
    chooseLevel(level);
  }
  void chooseLevel(int level) {
    const char* names[] = {"EASY", "NORMAL", "HARD"};
    const auto button = find([&](const Json& o) { return o.value("text", "") == names[level - 1]; });
    ASSERT_TRUE(button) << "no level " << level;
    tap(*button);
    settle();
  }

  Json picture() {
    const auto card = find([](const Json& o) {
      return o.value("image", "").starts_with("images/share/") && midY(o) < 320 && midY(o) > 0 &&
             std::abs(midX(o) - 480) < 100;
    });
    EXPECT_TRUE(card) << "no word picture";
    return card.value_or(Json{});
  }

  // The word in play as listed, learnt by tapping its picture, which says it.
  std::string learnWord() {
    takeSounds();
    tap(picture());
    settle();
    std::string spoken;
    for (const std::string& sound : takeSounds()) {
      if (sound.starts_with("sounds/os/os_p002_")) spoken = sound.substr(18, sound.size() - 22);
    }
    EXPECT_FALSE(spoken.empty());
    for (const auto& [key, files] : app::words::englishWordList().fun_getList_englishWordImageName_1to26()) {
      if (qox::wordKey(key) == spoken) {
        std::string word = key;
        std::ranges::replace(word, '_', ' ');
        return word;
      }
    }
    ADD_FAILURE() << "no word sounds like " << spoken;
    return spoken;
  }

  // The tiles fully on screen, each with its letter (a blank for a space).
  std::vector<Tile> tiles() {
    std::vector<Tile> found;
    const Json shown = run("look");
    for (const Json& o : shown["objects"]) {
      if (o.value("shape", "") == "roundedRect" && o.value("touch", false) && std::abs(midY(o) - kStripY) < 5 &&
          o["box"][2].get<double>() - o["box"][0].get<double>() < 100 && o["box"][0] >= screenLeft() &&
          o["box"][2] <= screenRight()) {
        found.push_back({.box = o});
      }
    }
    for (const Json& o : shown["objects"]) {
      const std::string text = o.value("text", "");
      if (text.size() != 1) continue;
      for (Tile& tile : found) {
        if (midX(o) > tile.box["box"][0] && midX(o) < tile.box["box"][2] && std::abs(midY(o) - kStripY) < 10) {
          tile.letter = text[0];
        }
      }
    }
    return found;
  }
  // The visible screen's edges in content units: the content fits inside it, margins beside or above it.
  double screenLeft() const {
    const double scale = std::min(width_ / 960.0, height_ / 640.0);
    return (960 - width_ / scale) / 2;
  }
  double screenRight() const { return 960 - screenLeft(); }
  bool showsImage(const std::string& path) {
    const Json shown = run("look");
    for (const Json& o : shown["objects"]) {
      if (o.value("image", "") == path) return true;
    }
    return false;
  }
  Json leftOver() {
    Json left = running();
    left.push_back(run("stats")["loadedSounds"]);
    return left;
  }

  // Taps a tile showing `letter` (any case), sliding the strip along when none is on screen.
  void tapTile(char letter, bool wantSame = true) {
    for (int slide = 0; slide < 12; ++slide) {
      for (const Tile& tile : tiles()) {
        if (sameLetter(tile.letter, letter) == wantSame) return tap(tile.box);
      }
      const int from = slide < 6 ? 800 : 200, to = slide < 6 ? 300 : 700;
      run("down " + std::to_string(from) + " " + std::to_string(kStripY));
      for (int step = 1; step <= 10; ++step) {
        run("move " + std::to_string(from + (to - from) * step / 10) + " " + std::to_string(kStripY));
        wait(16);
      }
      run("up " + std::to_string(to) + " " + std::to_string(kStripY));
      settle();
    }
    ADD_FAILURE() << "no tile " << (wantSame ? "for " : "other than ") << letter;
  }
  void spell(const std::string& word) {
    for (const char c : word) tapTile(c);
  }
  // A tile that is not the next letter: a mistake.
  void tapWrongTile(char next) { tapTile(next, false); }

  // Level 2's word buttons, by the word each shows.
  std::vector<std::pair<std::string, Json>> buttons() {
    std::vector<std::pair<std::string, Json>> found;
    for (const Json& o : touchable()) {
      if (o.contains("text") && std::abs(midY(o) - kStripY) < 5 && o["text"].get<std::string>().size() > 1) {
        found.emplace_back(o["text"], o);
      }
    }
    return found;
  }
  std::vector<Json> wrongButtons(const std::string& word) {
    std::vector<Json> wrong;
    for (const auto& [shown, box] : buttons()) {
      if (qox::wordKey(shown) != qox::wordKey(word)) wrong.push_back(box);
    }
    return wrong;
  }
  std::optional<Json> rightButton(const std::string& word) {
    for (const auto& [shown, box] : buttons()) {
      if (shown == word) return box;
    }
    return std::nullopt;
  }
  // The answer row's letters as shown: none at level 3 until placed.
  int rowLettersShown() {
    int count = 0;
    const Json shown = run("look");
    for (const Json& o : shown["objects"]) {
      if (o.value("text", "").size() == 1 && std::abs(midY(o) - 350) < 10) ++count;
    }
    return count;
  }

  bool penguinWaits() { return showsText("Next"); }
  // The penguin cannot be reached while a celebration covers the screen from the stage: the child waits for it to end,
  // and one tap then brings the next word.
  void tapNext() {
    for (int tries = 0; tries < 10 && !penguinWaits(); ++tries) wait(500);
    ASSERT_TRUE(penguinWaits());
    settleAll();
    const auto penguin = findImage("images/share/penguin_3.png");
    ASSERT_TRUE(penguin);
    tap(*penguin);
    settle();
    EXPECT_FALSE(penguinWaits());
  }
  void slideBack() {
    run("down 99 66");
    for (int x = 110; x <= 480; x += 20) run("move " + std::to_string(x) + " 66"), wait(16);
    run("up 480 66");
  }
  int played(const std::vector<std::string>& sounds, const std::string& file) {
    return static_cast<int>(std::ranges::count(sounds, file));
  }
};

TEST_F(BeachPlay, TheHubsTrainOpensTheBeachWithItsWavesAndLevels) {
  enter(kHub);
  for (int drag = 0; drag < 3 && !findImage("images/share/icon_u_01_05_0107.png"); ++drag) {
    run("down 800 300");
    for (int x = 760; x >= 200; x -= 40) run("move " + std::to_string(x) + " 300"), wait(16);
    run("up 200 300");
    settle();
  }
  const auto car = findImage("images/share/icon_u_01_05_0107.png");
  ASSERT_TRUE(car);
  takeSounds();
  tapAt(midX(*car), (*car)["box"][1].get<double>() + 30);
  settle();
  if (const auto close = find([](const Json& o) { return o.value("text", "") == "Close"; })) tap(*close), settle();
  EXPECT_EQ(scene(), kBeach);
  EXPECT_TRUE(std::ranges::count(takeSounds(), kWaves)) << "the waves";
  for (const char* level : {"EASY", "NORMAL", "HARD"}) EXPECT_TRUE(showsText(level)) << level;
  EXPECT_FALSE(showsText("NORAML"));
}

TEST_F(BeachPlay, AnEasyWordTakesItsLettersInOrderAndPaysOneGoldOnce) {
  open(1);
  const std::string word = learnWord();
  EXPECT_EQ(rowLettersShown(), static_cast<int>(word.size()));
  tapWrongTile(word[0]);
  tapWrongTile(word[0]);
  tapWrongTile(word[0]);
  settle();
  EXPECT_EQ(rowLettersShown(), static_cast<int>(word.size())) << "easy never drops";
  spell(word);
  EXPECT_EQ(gold(), 0) << "paid only when the celebration starts";
  EXPECT_EQ(heard(word), 1);
  settle();
  EXPECT_EQ(gold(), 1);
  EXPECT_TRUE(penguinWaits());
  tapNext();
  const std::string next = learnWord();
  EXPECT_EQ(rowLettersShown(), static_cast<int>(next.size())) << "the next word is easy too";
}

TEST_F(BeachPlay, HardDropsToButtonsAfterThreeMissesThenToTilesAfterTwoAndPaysOne) {
  open(3);
  const std::string word = learnWord();
  EXPECT_EQ(rowLettersShown(), 0);
  tapTile(word[0]);
  EXPECT_EQ(rowLettersShown(), 1);
  for (int miss = 0; miss < 3; ++miss) tapWrongTile(word[1]);
  settle();
  EXPECT_TRUE(tiles().empty());
  EXPECT_EQ(buttons().size(), 4u);
  ASSERT_TRUE(rightButton(word));
  std::vector<Json> wrong = wrongButtons(word);
  ASSERT_GE(wrong.size(), 2u);
  tap(wrong[0]);
  settle();
  tap(wrong[1]);
  settle();
  EXPECT_TRUE(buttons().empty());
  EXPECT_EQ(rowLettersShown(), static_cast<int>(word.size())) << "easy, from the first letter";
  spell(word);
  settle();
  EXPECT_EQ(gold(), 1);
  EXPECT_EQ(heard(word), 1);
  tapNext();
  EXPECT_EQ(rowLettersShown(), 0) << "the next word is hard again";
}

TEST_F(BeachPlay, ANormalWordPaysTwoAndItsOtherButtonsAreInertOnceSolved) {
  open(2);
  const std::string word = learnWord();
  const auto right = rightButton(word);
  ASSERT_TRUE(right);
  const std::vector<Json> wrong = wrongButtons(word);
  ASSERT_FALSE(wrong.empty());
  tap(wrong[0]);
  settle();
  EXPECT_EQ(buttons().size(), 3u) << "a wrong button goes";
  tap(*right);
  settle();
  EXPECT_EQ(gold(), 2);
  EXPECT_TRUE(penguinWaits());
  for (const auto& [shown, box] : buttons()) {
    if (qox::wordKey(shown) != qox::wordKey(word)) tap(box), settle();
  }
  EXPECT_TRUE(tiles().empty()) << "misses after the solve built the word again";
  EXPECT_EQ(buttons().size(), 3u);
  EXPECT_EQ(gold(), 2);
  EXPECT_EQ(heard(word), 1);
}

TEST_F(BeachPlay, AShortHoldEndingDuringThePaymentDoesNotReleaseIt) {
  open(1);
  const std::string word = learnWord();
  tap(picture());  // Busy for a moment, and the tiles do not wait for it.
  spell(word);
  // Fixed times, not settles: each touch comes while the payment runs.
  wait(800);
  EXPECT_EQ(scene(), kBeach);
  takeSounds();
  tap(picture());
  EXPECT_TRUE(showsText("Touch later."));
  slideBack();
  wait(1000);
  EXPECT_EQ(scene(), kBeach) << "left before the gold was paid";
  settle();
  EXPECT_EQ(gold(), 1);
}

TEST_F(BeachPlay, TheSixthPaidWordBringsTheSeaCelebrationInsteadOfFireworks) {
  open(1);
  for (int word = 1; word <= 6; ++word) {
    const std::string spelled = learnWord();
    takeSounds();
    spell(spelled);
    settle();
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(played(sounds, "sounds/se/bgm_funenotabi_m_1.mp3"), word == 6 ? 1 : 0) << word;
    EXPECT_EQ(played(sounds, "sounds/se/se_m_right_1.mp3") > 0, word != 6) << word;
    if (word == 6) {
      bool praised = false;
      for (int look = 0; look < 20 && !praised; ++look) praised = showsImage("images/share/nice_1.png"), wait(500);
      EXPECT_TRUE(praised);
    }
    tapNext();
  }
  EXPECT_EQ(gold(), 6);
}

TEST_F(BeachPlay, LeavingAtAnyMomentLeavesNothingRunningAndStopsTheWaves) {
  enter(kAside);
  const Json before = leftOver();
  // Slid back over the chooser, over a word half built, while the penguin waits; and taken away mid-payment.
  for (int moment = 0; moment < 4; ++moment) {
    enter(kBeach);
    if (moment > 0) {
      chooseLevel(1);
      const std::string word = learnWord();
      if (moment == 1) tapTile(word[0]);
      if (moment >= 2) spell(word);
      if (moment == 2) settle();
    }
    if (moment == 3) {
      run(std::string("goto ") + kAside);
    } else {
      slideBack();
    }
    settle();
    ASSERT_EQ(scene(), kAside) << "moment " << moment;
    takeSounds();
    wait(7000);  // A fixed time, not a settle: the fireworks end, and the waves would have had time to start again.
    EXPECT_EQ(played(takeSounds(), kWaves), 0) << "the waves started again after moment " << moment;
    EXPECT_EQ(leftOver(), before) << "moment " << moment;
  }
}

class BeachWithoutMusic : public BeachPlay {
 protected:
  // The baked resources, but for the waves.
  void SetUp() override {
    namespace fs = std::filesystem;
    const fs::path real = std::getenv("FABLEWICK_RESOURCES");
    resources_ = fs::temp_directory_path() / ("fablewick-beach-" + std::to_string(::getpid()));
    fs::remove_all(resources_);
    fs::create_directories(resources_ / "sounds" / "se");
    for (const auto& entry : fs::directory_iterator(real)) {
      if (entry.path().filename() != "sounds")
        fs::create_directory_symlink(entry.path(), resources_ / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(real / "sounds")) {
      if (entry.path().filename() != "se")
        fs::create_directory_symlink(entry.path(), resources_ / "sounds" / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(real / "sounds" / "se")) {
      if (entry.path().filename() != "bgm_m_beach_waves_1.mp3")
        fs::create_symlink(entry.path(), resources_ / "sounds" / "se" / entry.path().filename());
    }
    saved_ = real.string();
    ::setenv("FABLEWICK_RESOURCES", resources_.c_str(), 1);
    BeachPlay::SetUp();
  }
  void TearDown() override {
    BeachPlay::TearDown();
    ::setenv("FABLEWICK_RESOURCES", saved_.c_str(), 1);
    std::filesystem::remove_all(resources_);
  }

  std::filesystem::path resources_;
  std::string saved_;
};

TEST_F(BeachWithoutMusic, TheTapSoundSaysSoOnceAndDoesNotLoop) {
  takeSounds();
  enter(kBeach);
  wait(20000);  // A fixed time, not a settle: long enough for a sound that loops to be heard again.
  EXPECT_EQ(played(takeSounds(), "sounds/se/poka01.mp3"), 1);
  EXPECT_EQ(scene(), kBeach);
}

}  // namespace
