// The alphabet tracing board played by touches: a letter traced by finger, autoplay switched off under a board it is
// drawing, a tile tapped while the tiles still fly, the word panel emptied while it reads, and leaving at any moment.
#include <algorithm>
#include <cmath>

#include "tests/play/lesson_play.hpp"

namespace {

constexpr const char* kBoard = "src.unit.u_01_05_0101";

class AlphabetTracingPlay : public LessonPlay {
 protected:
  Json tile(int letter) {
    const auto found = findImage("qox/qox_images/az_u_6_" + std::to_string(letter) + ".png");
    EXPECT_TRUE(found) << "no tile " << letter;
    return found.value_or(Json{});
  }
  void openLetter(int letter) {
    tap(tile(letter));
    settle();  // The board drops in and shows its letter first.
  }

  void switchAutoplay() {
    const auto button = findImage("qox/qox_images/btn_re_3.png");
    ASSERT_TRUE(button);
    tap(*button);
  }

  bool spoke(const std::vector<std::string>& sounds, const std::string& word) {
    return std::ranges::count(sounds, "sounds/os/os_p002_" + word + ".mp3") > 0;
  }
};

TEST_F(AlphabetTracingPlay, ALetterTracedByFingerPaysAndCountsAsHeardAndWritten) {
  enter(kBoard);
  openLetter(15);  // O, one stroke.
  traceBoard();
  settle();
  EXPECT_EQ(gold(), 1);
  EXPECT_EQ(heard("O"), 1);
  EXPECT_EQ(heard("O", "write"), 1);
}

TEST_F(AlphabetTracingPlay, ALetterAutoplayDrewCountsAsHeardOnlyWhenAutoplayIsSwitchedOffMeanwhile) {
  enter(kBoard);
  switchAutoplay();
  wait(1000);  // Autoplay drawing the letter.
  switchAutoplay();
  takeSounds();
  wait(20000);  // Long enough for autoplay to have gone on, were it still on: the time is what this tests.
  EXPECT_EQ(heard("A"), 1);
  EXPECT_EQ(heard("A", "write"), 0);
  EXPECT_EQ(gold(), 0);
  EXPECT_FALSE(spoke(takeSounds(), "b")) << "autoplay went on to the next letter";
}

TEST_F(AlphabetTracingPlay, ATileTappedWhileTheTilesFlyReplacesTheBoard) {
  enter(kBoard);
  tap(tile(1));
  wait(650);  // The tiles still flying.
  const auto flying =
      find([](const Json& object) { return object.value("image", "").starts_with("qox/qox_images/az_u_6_"); });
  ASSERT_TRUE(flying) << "every tile has flown off";
  tap(*flying);
  settle();
  back();
  settle();
  EXPECT_EQ(scene(), kBoard);
  EXPECT_TRUE(tracePoints().empty()) << "a board was left behind on the tile board";
}

// Switched on, from the tile board or from a letter open in another mode, autoplay opens the current letter as a tap
// on its tile does: with the tile's sound, and the letter's board drawing itself; its letter is then counted as heard.
TEST_F(AlphabetTracingPlay, AutoplaySwitchedOnOpensTheCurrentLetterAsItsTileDoes) {
  struct Start {
    int letter;
    std::function<void()> before;
  };
  const std::vector<Start> starts = {
      {1, [] {}},
      {26,
       [this] {
         openLetter(26);
         const auto mode = findImage("images/share/btn_126.png");
         ASSERT_TRUE(mode);
         tapAt(midX(*mode) + 11, midY(*mode) - 8);  // Off-centre, as a child presses.
         settle();
       }},
  };
  for (const Start& start : starts) {
    SCOPED_TRACE(start.letter);
    enter(kAside);
    enter(kBoard);
    start.before();
    const long long heardBefore = heard(start.letter == 1 ? "A" : "Z");
    takeSounds();
    switchAutoplay();
    wait(3000);  // Autoplay goes on from letter to letter by itself, so it never settles: a time into its first.
    const std::vector<std::string> switched = takeSounds();
    EXPECT_EQ(std::ranges::count(switched, "sounds/se/se_button_1.mp3"), 1) << "the tile's sound";
    EXPECT_TRUE(spoke(switched, start.letter == 1 ? "a" : "z")) << "the letter's board is made";
    EXPECT_TRUE(findImage("qox/qox_images/az_u_3_" + std::to_string(start.letter) + ".png")) << "the case panel";
    wait(12000);  // The time autoplay takes to draw it.
    EXPECT_EQ(heard(start.letter == 1 ? "A" : "Z"), heardBefore + 1) << "drawn by itself and heard";
    back();
    settle();
    back();
    settle();
  }
}

class WideAlphabetTracingPlay : public AlphabetTracingPlay {
 protected:
  WideAlphabetTracingPlay() { width_ = 1386; }  // Where the word pictures stand wholly on screen.
};

TEST_F(WideAlphabetTracingPlay, EmptyingTheWordPanelStopsItsReading) {
  enter(kBoard);
  openLetter(3);
  const auto picture = find([](const Json& object) {
    return object.value("image", "").starts_with("images/share/") && midX(object) > 900 && midY(object) < 300;
  });
  ASSERT_TRUE(picture);
  tap(*picture);
  wait(1000);  // The word being read.
  const auto letter = find([](const Json& object) {
    const std::string image = object.value("image", "");
    return image.starts_with("qox/qox_images/az_u_1_") || image.starts_with("qox/qox_images/az_l_1_");
  });
  ASSERT_TRUE(letter) << "no word under the board";
  tap(*letter);
  wait(1500);  // Its letters being read.
  const auto close = findImage("qox/qox_images/x.png");
  ASSERT_TRUE(close);
  tap(*close);
  takeSounds();
  wait(12000);  // Long enough for the reading to have gone on, had it not stopped: the time is what this tests.
  for (const std::string& sound : takeSounds()) EXPECT_FALSE(sound.starts_with("sounds/os/")) << sound;
  EXPECT_EQ(document("recordWordEnglish_v1").find("sound"), std::string::npos);
}

// At the narrowest screen the margins beside the board are narrow: every letter's word pictures, wide ones too, come
// to rest whole on the screen and clear of the arrows and the mode buttons.
TEST_F(AlphabetTracingPlay, EveryLettersWordPicturesStandWholeBesideTheButtons) {
  enter(kBoard);
  openLetter(1);
  const auto isWordPicture = [](const Json& object) {
    const std::string image = object.value("image", "");
    return image.starts_with("images/share/") && (image.ends_with("_.png") || image.find("oil_paint_") != image.npos);
  };
  // The buttons are round: a picture may come near a corner of a button's box but not into its disc.
  const auto touchesDisc = [](const Json& picture, const Json& button, double radius) {
    const double x = std::clamp(midX(button), picture["box"][0].get<double>(), picture["box"][2].get<double>());
    const double y = std::clamp(midY(button), picture["box"][1].get<double>(), picture["box"][3].get<double>());
    return std::hypot(x - midX(button), y - midY(button)) < radius;
  };
  for (int letter = 1; letter <= 26; ++letter) {
    wait(1500);  // The last letter's pictures go out and this one's come in.
    const Json shown = run("look");
    const Json& screen = shown["screen"];
    std::vector<Json> pictures, modes, arrows;
    for (const Json& object : drive::touchableIn(shown)) {
      const std::string image = object.value("image", "");
      if (isWordPicture(object)) pictures.push_back(object);
      // The board's start and end markers wear the mode's picture too; the buttons stand right of the board.
      const bool modePicture = image == "images/share/btn_153.png" || image == "images/share/btn_140.png" ||
                               image == "images/share/btn_126.png";
      if (modePicture && midX(object) > 760) modes.push_back(object);
      if (image == "images/share/arrow_12.png") arrows.push_back(object);
    }
    ASSERT_EQ(pictures.size(), 3u) << "letter " << letter;
    ASSERT_EQ(modes.size(), 3u);
    ASSERT_EQ(arrows.size(), 2u);
    for (const Json& picture : pictures) {
      const std::string& image = picture["image"].get_ref<const std::string&>();
      EXPECT_GE(picture["box"][0].get<double>(), screen[0].get<double>()) << image;
      EXPECT_LE(picture["box"][2].get<double>(), screen[2].get<double>()) << image;
      for (const Json& mode : modes) EXPECT_FALSE(touchesDisc(picture, mode, 150 / (2 * std::sqrt(2)))) << image;
      for (const Json& arrow : arrows) EXPECT_FALSE(touchesDisc(picture, arrow, 80 / (2 * std::sqrt(2)))) << image;
    }
    const Json next = midY(arrows[0]) > midY(arrows[1]) ? arrows[0] : arrows[1];
    tap(next);
  }
}

// The tile board alone, a letter open, autoplay running and a word being read: Back (twice from a letter) leaves
// the screen it came from as it was.
TEST_F(AlphabetTracingPlay, LeavingAtAnyMomentLeavesNothingRunning) {
  enter(kAside);
  const Json before = running();
  const std::vector<std::function<void()>> moments = {
      [] {}, [this] { openLetter(1); }, [this] { switchAutoplay(), wait(5000); },  // Autoplay under way.
      [this] { openLetter(1), traceBoard(), wait(300); },                          // The letter's celebration.
  };
  for (std::size_t moment = 0; moment < moments.size(); ++moment) {
    enter(kBoard);
    moments[moment]();
    for (int press = 0; press < 2 && scene() == kBoard; ++press) {
      back();
      settle();
    }
    wait(10000);  // Long enough for what it left to have ended: the time is what this tests.
    EXPECT_EQ(scene(), kAside) << "moment " << moment;
    EXPECT_EQ(running(), before) << "moment " << moment;
  }
}

}  // namespace
