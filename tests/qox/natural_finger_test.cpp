// Every capital, small letter and digit traced by many children's fingers, through the engine's touch input, on
// boards sized as the tracing lesson and the word overlay make them: every trace a child would call right finishes
// the character once, and the traces that leave the stroke, leap along it or run backwards finish nothing.
#include <random>

#include "support/natural_finger.hpp"
#include "tracing_fixture.hpp"

namespace qox {
namespace {

using testing_support::FingerStep;
using testing_support::FingerStyle;
using testing_support::Stray;
using testing_support::StrokeSizes;

// The touch sizes the two callers give their boards, and the scale at which they show them.
struct Board {
  const char* name;
  double touchSize, markerSize, paintSize, scale;
};
constexpr Board kLesson{"lesson", 75, 75, 45, 0.6};
constexpr Board kOverlay{"overlay", 75, 75, 30, 1.0};

class NaturalFingers : public TracingTest {
 protected:
  Ref<TraceAlphabetBoard> make(const Board& look, int mode, const std::string& character, int* completions) {
    Ref<TraceAlphabetBoard> made = makeTraceAlphabet({.mode = mode,
                                                      .word = character,
                                                      .paintImgSize = look.paintSize,
                                                      .inductionPaintSize = look.touchSize,
                                                      .startEndSize = look.markerSize,
                                                      .onComplete = [completions] { ++*completions; }});
    made.setPosition(centerX, centerY);
    made.setScale(look.scale);
    return made;
  }
  static std::vector<Vec2> onScreen(const TraceStroke& stroke) {
    std::vector<Vec2> points;
    for (const TracePoint& point : stroke.t_) points.push_back(at(point));
    return points;
  }
  void play(const std::vector<FingerStep>& steps) {
    for (const FingerStep& step : steps) {
      switch (step.kind) {
        case FingerStep::Down: engine.touch(TouchPhase::Began, step.at); break;
        case FingerStep::Move: engine.touch(TouchPhase::Moved, step.at); break;
        case FingerStep::Up: engine.touch(TouchPhase::Ended, step.at); break;
        case FingerStep::Wait: wait(Millis(step.ms)); break;
      }
    }
  }
};

struct Surface {
  Board board;
  int mode;
};

class EveryChild : public NaturalFingers, public ::testing::WithParamInterface<Surface> {};

TEST_P(EveryChild, EveryCharacterFinishesOnceForEveryChild) {
  const auto [look, mode] = GetParam();
  std::mt19937 random(20261229 + mode);
  const StrokeSizes sizes{.marker = look.markerSize * look.scale, .reach = look.touchSize * look.scale};
  for (const std::string& character : everyCharacter()) {
    for (int child = 0; child < 3; ++child) {
      int completions = 0;
      Ref<TraceAlphabetBoard> traced = make(look, mode, character, &completions);
      for (int stroke = 1; stroke <= traced->totalPaintDraw; ++stroke) {
        ASSERT_EQ(traced->currentPaintDrawIndex, stroke);
        const TraceStroke& traces = traced->strokes()[stroke - 1];
        const FingerStyle style = FingerStyle::draw(random);
        play(naturalTrace(onScreen(traces), sizes, style, random));
        if (mode == 1) wait(Millis(300 * static_cast<long>(traces.t_paintImgIndex.size()) + 500));  // The nib.
        ASSERT_GT(traced->currentPaintDrawIndex, stroke)
            << character << " stroke " << stroke << ": landed " << style.landing << " of the marker out, wobbling "
            << style.jitter << " of the reach, steps of " << style.step << " every " << style.pace << " ms"
            << (style.pauses ? ", pausing" : "");
      }
      EXPECT_EQ(completions, 1) << character;
      traced->fun_removeSelf();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BoardsAndModes, EveryChild,
                         ::testing::Values(Surface{kLesson, 1}, Surface{kLesson, 2}, Surface{kLesson, 3},
                                           Surface{kOverlay, 1}, Surface{kOverlay, 2}, Surface{kOverlay, 3}),
                         [](const auto& info) {
                           return std::string(info.param.board.name) + "_mode_" + std::to_string(info.param.mode);
                         });

// The ball that starts a stroke is a wide target: pressed on its very centre and slid along in small steps, every
// stroke of every character is taken, the short bars of E and F and the tail of Q among them.
TEST_F(NaturalFingers, APressOnTheCentreOfTheStartAndSmallStepsAreNoJump) {
  for (const std::string& character : everyCharacter()) {
    int completions = 0;
    Ref<TraceAlphabetBoard> traced = make(kLesson, 2, character, &completions);
    for (int stroke = 1; stroke <= traced->totalPaintDraw; ++stroke) {
      const std::vector<Vec2> points = onScreen(traced->strokes()[stroke - 1]);
      std::vector<FingerStep> steps{{FingerStep::Down, points.front()}};
      for (std::size_t i = 1; i < points.size(); ++i) {
        for (int part = 1; part <= 4; ++part) {
          steps.push_back({FingerStep::Move, engine::mix(points[i - 1], points[i], part / 4.0)});
        }
      }
      steps.push_back({FingerStep::Up, points.back()});
      play(steps);
      ASSERT_GT(traced->currentPaintDrawIndex, stroke) << character << " stroke " << stroke;
    }
    EXPECT_EQ(completions, 1) << character;
    traced->fun_removeSelf();
  }
}

TEST_F(NaturalFingers, TracesThatLeaveTheStrokeLeapOrRunBackwardsFinishNothing) {
  for (const Stray stray : {Stray::OffTheStroke, Stray::SkippingAhead, Stray::Backwards}) {
    for (const char* character : {"C", "S", "O", "L", "s", "2", "J"}) {
      for (const int mode : {2, 3}) {
        int completions = 0;
        Ref<TraceAlphabetBoard> traced = make(kLesson, mode, character, &completions);
        const StrokeSizes sizes{.marker = 75 * 0.6, .reach = 75 * 0.6};
        play(strayTrace(stray, onScreen(traced->strokes()[0]), sizes));
        wait(3s);
        EXPECT_EQ(traced->currentPaintDrawIndex, 1) << character << " mode " << mode << " stray " << int(stray);
        EXPECT_EQ(completions, 0);
        traced->fun_removeSelf();
      }
    }
  }
}

}  // namespace
}  // namespace qox
