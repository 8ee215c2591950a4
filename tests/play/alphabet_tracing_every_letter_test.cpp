// Every letter of the alphabet, capital and small, traced on the tracing board in its first mode, where a touch on a
// stroke's start sets the nib drawing it: with a steady finger and with one that wobbles 20 units across the stroke.
// Each letter pays one gold and is recorded as written once.
#include <cmath>

#include "tests/play/lesson_play.hpp"

namespace {

constexpr const char* kBoard = "src.unit.u_01_05_0101";

struct Pass {
  bool upper;
  double wobble;
};

class EveryLetterTraced : public LessonPlay, public ::testing::WithParamInterface<Pass> {
 protected:
  std::optional<Json> tile(int letter, bool upper) {
    return findImage(std::string("qox/qox_images/az_") + (upper ? "u" : "l") + "_6_" + std::to_string(letter) + ".png");
  }

  // A stroke's start marker carries its number, odd for a start, in a nearly clear text.
  std::optional<Json> startMarker(int stroke) {
    const std::string number = std::to_string(2 * stroke - 1);
    return find([&](const Json& object) { return object.value("text", "") == number && object["alpha"] < 0.05; });
  }

  // The finger presses the stroke's start and follows its points as the nib draws them, `wobble` units to either
  // side in turn, until the points part; then it lifts and waits for the nib to reach the end.
  void traceStroke(const Json& marker, const std::vector<Json>& points, double wobble) {
    std::size_t first = 0;
    double nearest = 1e9;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const double away = std::hypot(midX(points[i]) - midX(marker), midY(points[i]) - midY(marker));
      if (away < nearest) nearest = away, first = i;
    }
    run("down " + std::to_string(midX(marker)) + " " + std::to_string(midY(marker)));
    std::size_t i = first + 1;
    for (int side = 1; i < points.size(); ++i, side = -side) {
      const double dx = midX(points[i]) - midX(points[i - 1]), dy = midY(points[i]) - midY(points[i - 1]);
      const double step = std::hypot(dx, dy);
      if (step > 30) break;  // The next stroke begins elsewhere.
      const double across = step > 0 ? side * wobble / step : 0;
      run("move " + std::to_string(midX(points[i]) - dy * across) + " " +
          std::to_string(midY(points[i]) + dx * across));
      wait(50);
    }
    run("up " + std::to_string(midX(points[i - 1])) + " " + std::to_string(midY(points[i - 1])));
  }

  // Stroke by stroke, each begun once the last is drawn, until no start marker is left to press.
  int traceLetter(double wobble) {
    const std::vector<Json> points = tracePoints();
    int strokes = 0;
    for (int stroke = 1; stroke <= 8; ++stroke) {
      std::optional<Json> marker;
      for (int tries = 0; tries < 40 && !(marker = startMarker(stroke)); ++tries) wait(250);
      if (!marker) break;
      traceStroke(*marker, points, wobble);
      ++strokes;
    }
    return strokes;
  }

  void switchCase() {
    const auto panel = findImage("images/share/arrow_19.png");
    ASSERT_TRUE(panel) << "no case panel";
    tap(*panel);
    settle();
  }
};

TEST_P(EveryLetterTraced, PaysAndIsWrittenOnce) {
  const auto [upper, wobble] = GetParam();
  enter(kBoard);  // The tiles fly in.
  if (!upper) {   // The case panel shows with a board: it switches the board and the tiles under it.
    const auto first = tile(1, true);
    ASSERT_TRUE(first);
    tap(*first);
    settle();
    switchCase();
    back();
    settle();
  }
  for (int letter = 1; letter <= 26; ++letter) {
    const std::string name(1, static_cast<char>((upper ? 'A' : 'a') + letter - 1));
    SCOPED_TRACE(name);
    const double before = gold();
    const auto found = tile(letter, upper);
    ASSERT_TRUE(found) << "no tile";
    tap(*found);
    settle();  // The board drops in and shows its letter first.
    EXPECT_GT(traceLetter(wobble), 0);
    settle();
    EXPECT_EQ(gold(), before + 1);
    EXPECT_EQ(heard(name, "write"), 1);
    if (letter == 15) settleAll();  // The fifteenth letter learned: a celebration on the stage.
    back();                         // The board closes; the tiles come back.
    settle();
    ASSERT_EQ(scene(), kBoard);
  }
}

INSTANTIATE_TEST_SUITE_P(CapitalsAndSmall, EveryLetterTraced,
                         ::testing::Values(Pass{true, 0}, Pass{true, 20}, Pass{false, 0}, Pass{false, 20}),
                         [](const auto& info) {
                           return std::string(info.param.upper ? "capitals" : "small") +
                                  (info.param.wobble > 0 ? "_wobbling" : "_steady");
                         });

}  // namespace
