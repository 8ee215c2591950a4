// Children's fingers on every tracing screen of the real app: the alphabet board in each of its modes, capitals and
// small letters, the word overlay and the timed ten-word test at several levels. Each finger lands somewhere on the
// start ball, wobbles, moves in small or large steps, slowly or quickly, may stop half way and lifts late; every
// letter so traced is paid once and written once. A few traces that leave the stroke, leap along it or run backwards
// must pay nothing. Each row has its own seed, printed with any failure.
#include <random>

#include "support/natural_finger.hpp"
#include "tests/play/lesson_play.hpp"

namespace {

using testing_support::FingerStep;
using testing_support::FingerStyle;
using testing_support::Stray;
using testing_support::StrokeSizes;

constexpr const char* kBoard = "src.unit.u_01_05_0101";
constexpr const char* kExplorer = "src.unit.u_01_05_0010";
constexpr double kTouchSize = 75;  // Both screens give their boards start balls and touch circles of this radius.

enum class Screen { Board, Overlay, TimedTest };

struct Row {
  const char* name;
  Screen screen;
  int mode;  // The board's mode, or the explorer's tracing level.
  bool upper = true;
  std::optional<Stray> stray = std::nullopt;

  friend void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
};

class NaturalTrace : public LessonPlay, public ::testing::WithParamInterface<Row> {
 protected:
  // The current stroke's touch circles, from its start to its end: clear and still silver, as no finished stroke's
  // are; the look lists a stroke's circles from its end back.
  std::vector<engine::Vec2> currentStroke() {
    std::vector<engine::Vec2> points;
    for (const Json& object : touchable()) {
      if (object.value("shape", "") == "circle" && object["alpha"] == 0.0 && object["tint"][2] == 0.75) {
        points.push_back({midX(object), midY(object)});
      }
    }
    std::ranges::reverse(points);
    return points;
  }
  // The stroke's start ball shows: its number, nearly clear on it, and not a digit of the screen beneath the board.
  bool startShown(int stroke) {
    const std::string number = std::to_string(2 * stroke - 1);
    return std::ranges::any_of(run("look")["objects"], [&](const Json& object) {
      return object.value("text", "") == number && object["alpha"].get<double>() < 0.05;
    });
  }

  // The board's size on the screen, from the spacing of its points, which are kept about twelve units apart.
  static StrokeSizes sizesOf(const std::vector<engine::Vec2>& points) {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < points.size(); ++i) gaps.push_back((points[i] - points[i - 1]).length());
    std::ranges::sort(gaps);
    const double scale = gaps.empty() ? 0.6 : gaps[gaps.size() / 2] / 13;
    return {.marker = kTouchSize * scale, .reach = kTouchSize * scale};
  }

  void play(const std::vector<FingerStep>& steps) {
    for (const FingerStep& step : steps) {
      const std::string at = std::to_string(step.at.x) + " " + std::to_string(step.at.y);
      switch (step.kind) {
        case FingerStep::Down: run("down " + at); break;
        case FingerStep::Move: run("move " + at); break;
        case FingerStep::Up: run("up " + at); break;
        case FingerStep::Wait: wait(step.ms); break;
      }
    }
  }

  // Stroke by stroke, each begun once its start ball shows, until none is left; a stray plays on the first stroke
  // only. Says how many strokes the finger traced.
  int traceLetter(std::mt19937& random, std::string& how) {
    int traced = 0;
    for (int stroke = 1; stroke <= 8; ++stroke) {
      bool shown = false;
      for (int tries = 0; tries < 40 && !(shown = startShown(stroke)); ++tries) wait(250);
      if (!shown) break;
      const std::vector<engine::Vec2> points = currentStroke();
      if (points.empty()) break;
      const StrokeSizes sizes = sizesOf(points);
      if (const std::optional<Stray> stray = GetParam().stray) {
        play(testing_support::strayTrace(*stray, points, sizes));
        return 1;
      }
      const FingerStyle style = FingerStyle::draw(random);
      how += " stroke " + std::to_string(stroke) + ": landed " + std::to_string(style.landing) + ", wobble " +
             std::to_string(style.jitter) + ", steps " + std::to_string(style.step) + " every " +
             std::to_string(style.pace) + " ms" + (style.pauses ? ", pausing" : "") + ";";
      play(testing_support::naturalTrace(points, sizes, style, random));
      ++traced;
    }
    return traced;
  }

  bool paidBy(double gold, int ms) {
    for (int waited = 0; waited < ms && this->gold() < gold; waited += 250) wait(250);
    return this->gold() >= gold;
  }

  void storeLevel(int level) {
    writeDocument("dataSet_u_01_05_0010",
                  "{\"verNum\": 1, \"Word_Trace_Level\": {\"recordItemIndex\": " + std::to_string(level) +
                      ", \"setValue\": " + std::to_string(level) + "}}");
  }
};

TEST_P(NaturalTrace, EveryLetterSoTracedIsPaidOnceAndWrittenOnce) {
  const Row& row = GetParam();
  const unsigned seed = 20261229u + static_cast<unsigned>(std::hash<std::string>{}(row.name) % 1000);
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  const auto tile = [this](int letter, bool upper) {
    return findImage(std::string("qox/qox_images/az_") + (upper ? "u" : "l") + "_6_" + std::to_string(letter) + ".png");
  };
  if (row.screen == Screen::Board) {
    enter(kBoard);
    if (!row.upper) {  // The case panel shows with a board: it switches the board and the tiles under it.
      const auto first = tile(1, true);
      ASSERT_TRUE(first);
      tap(*first);
      settle();
      const auto panel = findImage("images/share/arrow_19.png");
      ASSERT_TRUE(panel);
      tap(*panel);
      settle();
      back();
      settle();
    }
    int learned = 0;
    for (int letter = 1; letter <= 26; ++letter) {
      const std::string name(1, static_cast<char>((row.upper ? 'A' : 'a') + letter - 1));
      SCOPED_TRACE(name);
      const double before = gold();
      const auto found = tile(letter, row.upper);
      ASSERT_TRUE(found);
      tap(*found);
      settle();  // The board drops in and shows its letter first.
      if (row.mode > 1) {
        const auto button = findImage(std::string("images/share/") + (row.mode == 2 ? "btn_140.png" : "btn_126.png"));
        ASSERT_TRUE(button);
        tap(*button);
        settle();
      }
      std::string how;
      EXPECT_GT(traceLetter(random, how), 0);
      if (row.stray) {
        EXPECT_FALSE(paidBy(before + 1, 5000)) << "a stray trace paid:" << how;
        EXPECT_EQ(heard(name, "write"), 0);
        EXPECT_TRUE(startShown(1)) << "the first stroke waits for a new start";
        return;
      }
      EXPECT_TRUE(paidBy(before + 1, 6000)) << how;
      settle();
      EXPECT_EQ(gold(), before + 1) << "paid once";
      EXPECT_EQ(heard(name, "write"), 1) << how;
      if (++learned == 15) settleAll();  // The celebration of fifteen letters learned, on the stage.
      back();
      settle();
      ASSERT_EQ(scene(), kBoard);
    }
    return;
  }

  storeLevel(row.mode);
  enter(kExplorer);
  if (row.screen == Screen::Overlay) {  // The numbers, whose first word is "one": one gold for it.
    for (int drag = 0; drag < 40 && !findImage("images/share/math_teacher_1.png"); ++drag) {
      run("down 700 200");
      for (int x = 660; x >= 460; x -= 40) run("move " + std::to_string(x) + " 200"), wait(16);
      wait(400);  // Held still before it lifts.
      run("up 460 200");
      settle();
    }
    const auto cover = findImage("images/share/math_teacher_1.png");
    ASSERT_TRUE(cover);
    tap(*cover);
    closeAdvert();
    const auto trace = findImage("images/share/cat_writing_1.png");
    ASSERT_TRUE(trace);
    tap(*trace);
    settle();
    std::string how;
    for (int letter = 0; letter < 3 && gold() < 1; ++letter) traceLetter(random, how), settle();
    EXPECT_TRUE(paidBy(1, 6000)) << how;
    settle();
    EXPECT_EQ(gold(), 1) << "paid once";
    EXPECT_EQ(heard("one", "write"), 1);
    return;
  }

  const auto test = findImage("images/share/girl_test_1.png");
  ASSERT_TRUE(test);
  tap(*test);
  closeAdvert();
  const auto letters = findImage("images/share/abc_1.png");
  ASSERT_TRUE(letters);
  tap(*letters);
  settle();
  const auto ok = find([](const Json& object) { return object.value("text", "") == "OK"; });
  ASSERT_TRUE(ok);
  tap(*ok);
  closeAdvert();
  for (int word = 1; word <= 10; ++word) {
    SCOPED_TRACE("word " + std::to_string(word));
    const auto isGo = [](const Json& object) { return object.value("text", "") == "GO"; };
    std::optional<Json> go;
    for (int tries = 0; tries < 40 && !(go = find(isGo)); ++tries) wait(250);
    ASSERT_TRUE(go);
    tap(*go);
    settle();
    std::string how;
    EXPECT_GT(traceLetter(random, how), 0);
    ASSERT_TRUE(paidBy(word, 6000)) << how;
    settle();  // The star flies, flashes and bursts.
    EXPECT_EQ(gold(), word) << "paid once";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, NaturalTrace,
    ::testing::Values(Row{"board_capitals_mode_1", Screen::Board, 1}, Row{"board_capitals_mode_2", Screen::Board, 2},
                      Row{"board_capitals_mode_3", Screen::Board, 3},
                      Row{"board_small_mode_1", Screen::Board, 1, false},
                      Row{"board_small_mode_2", Screen::Board, 2, false},
                      Row{"board_small_mode_3", Screen::Board, 3, false}, Row{"overlay_level_2", Screen::Overlay, 2},
                      Row{"overlay_level_3", Screen::Overlay, 3}, Row{"overlay_level_5", Screen::Overlay, 5},
                      Row{"timed_test_level_2", Screen::TimedTest, 2}, Row{"timed_test_level_4", Screen::TimedTest, 4},
                      Row{"stray_off_the_stroke", Screen::Board, 2, true, Stray::OffTheStroke},
                      Row{"stray_skipping_ahead", Screen::Board, 3, true, Stray::SkippingAhead},
                      Row{"stray_backwards", Screen::Board, 2, true, Stray::Backwards}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
