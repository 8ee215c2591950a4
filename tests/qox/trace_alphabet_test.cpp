// Tracing boards played as a child plays them: touches through the engine, along the real stroke files.
#include "tracing_fixture.hpp"

namespace qox {
namespace {

class EveryCharacter : public TracingTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryCharacter, TracedStrokeByStrokeCompletesOnce) {
  for (const int mode : {2, 3}) {
    int completions = 0;
    Ref<TraceAlphabetBoard> traced = board({.mode = mode, .word = GetParam(), .onComplete = [&] { ++completions; }});
    ASSERT_GT(traced->totalPaintDraw, 0);
    traceAll(traced);
    EXPECT_TRUE(traced->isComplete) << "mode " << mode;
    EXPECT_EQ(completions, 1) << "mode " << mode;
    traced->fun_removeSelf();
  }
}

TEST_P(EveryCharacter, AWobblingFingerStillSucceeds) {
  Ref<TraceAlphabetBoard> traced = board({.mode = 2, .word = GetParam()});
  traceAll(traced, 20);
  EXPECT_TRUE(traced->isComplete);
}

INSTANTIATE_TEST_SUITE_P(LettersAndDigits, EveryCharacter, ::testing::ValuesIn(everyCharacter()), [](const auto& info) {
  const char first = info.param[0];
  return std::string(std::isdigit(first) ? "digit_" : std::isupper(first) ? "upper_" : "lower_") + info.param;
});

TEST_F(TracingTest, AWrongMoveResetsTheStrokeOnceUntilTheNextPress) {
  Ref<TraceAlphabetBoard> traced = board({.mode = 2, .word = "L"});
  const TraceStroke& stroke = traced->strokes()[0];
  engine.touch(TouchPhase::Began, at(stroke.t_[0]));
  for (int point = 1; point <= 8; ++point) engine.touch(TouchPhase::Moved, at(stroke.t_[point]));
  ASSERT_GE(filled(stroke), 9);  // As far as the finger has come.

  engine.touch(TouchPhase::Moved, at(stroke.t_[8]) + Vec2{150, 0});  // Off the stroke, onto the board.
  EXPECT_EQ(filled(stroke), 0);
  EXPECT_TRUE(traced->isWrongDraw);
  EXPECT_TRUE(traced->markers()[0].view.isVisible());
  EXPECT_FALSE(traced->markers()[1].view.isVisible());
  EXPECT_TRUE(stroke.arrows.isVisible());          // Shown, and flashing, to say which way.
  EXPECT_TRUE(traced->fingerGuide().isVisible());  // And the finger shows the stroke.
  wait(300ms);
  const Vec2 shown = traced->fingerGuide().position();
  wait(500ms);
  EXPECT_GT((traced->fingerGuide().position() - shown).length(), 10);
  engine.touch(TouchPhase::Moved, at(stroke.t_[8]) + Vec2{160, 0});  // A second wrong move shows nothing more.
  EXPECT_GT((traced->fingerGuide().position() - shown).length(), 10);

  engine.touch(TouchPhase::Ended, at(stroke.t_[8]) + Vec2{160, 0});
  frames(2);
  trace(stroke);  // A fresh press on the start begins again, and the guide gives way.
  EXPECT_FALSE(traced->fingerGuide().isVisible());
  EXPECT_EQ(traced->currentPaintDrawIndex, 2);
}

TEST_F(TracingTest, JumpingAheadOrLiftingEarlyResets) {
  struct Case {
    const char* what;
    int skipTo;  // Where the finger jumps from the second point; 0: it lifts there.
  };
  for (const Case& wrong : {Case{"jump", 30}, Case{"lift", 0}}) {
    Ref<TraceAlphabetBoard> traced = board({.mode = 2, .word = "I"});
    const TraceStroke& stroke = traced->strokes()[0];
    ASSERT_GT(stroke.t_.size(), 40u);
    engine.touch(TouchPhase::Began, at(stroke.t_[0]));
    engine.touch(TouchPhase::Moved, at(stroke.t_[1]));
    if (wrong.skipTo > 0)
      engine.touch(TouchPhase::Moved, at(stroke.t_[wrong.skipTo]));
    else
      engine.touch(TouchPhase::Ended, at(stroke.t_[1]));
    EXPECT_EQ(filled(stroke), 0) << wrong.what;
    EXPECT_TRUE(traced->isWrongDraw) << wrong.what;
    EXPECT_EQ(traced->currentPaintDrawIndex, 1) << wrong.what;
    if (wrong.skipTo > 0) engine.touch(TouchPhase::Ended, at(stroke.t_[wrong.skipTo]));
    traced->fun_removeSelf();
    frames(1);
  }
}

// The finished letter blinks three times, 300 ms each; only then is its holder told, so that the coin and the next
// letter never come while it still blinks.
TEST_F(TracingTest, TheHolderIsToldOnceTheFinishedLetterHasBlinked) {
  int completions = 0;
  Ref<TraceAlphabetBoard> traced =
      board({.mode = 2, .isEndEffect = true, .endEffectDelay = 0ms, .word = "I", .onComplete = [&] { ++completions; }});
  traceAll(traced);
  ASSERT_TRUE(traced->isComplete);
  wait(700ms);
  EXPECT_TRUE(traced->finishedPicture().isVisible());
  EXPECT_EQ(completions, 0) << "told while the letter still blinks";
  EXPECT_TRUE(traced->layer(4).isVisible()) << "the strokes go with the blink's end";
  wait(400ms);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(traced->layer(4).isVisible());
}

// A stamp picture, once shown, is part of its point: a finger on it, though outside the point's touch circle, is
// still on the stroke and resets nothing.
TEST_F(TracingTest, AShownStampTakesTheFingerForItsPoint) {
  Ref<TraceAlphabetBoard> traced = board({.mode = 2, .word = "I"});  // Stamps of 90, touch circles of 45.
  const TraceStroke& stroke = traced->strokes()[0];
  engine.touch(TouchPhase::Began, at(stroke.t_[0]));
  for (int point = 1; point <= 6; ++point) engine.touch(TouchPhase::Moved, at(stroke.t_[point]));
  ASSERT_TRUE(stroke.t_[0].c_img_.isVisible());
  engine.touch(TouchPhase::Moved, at(stroke.t_[0]) + Vec2{70 * 0.6, 0});  // On the first stamp, off every circle.
  EXPECT_FALSE(traced->isWrongDraw);
  EXPECT_GE(filled(stroke), 7);
}

TEST_F(TracingTest, AStrokeFinishesWithFourFifthsFilled) {
  Ref<TraceAlphabetBoard> traced = board({.mode = 2, .word = "I"});
  const TraceStroke& stroke = traced->strokes()[0];
  const int count = static_cast<int>(stroke.t_.size());
  engine.touch(TouchPhase::Began, at(stroke.t_[0]));
  for (int point = 1; point < count; ++point) {
    traced->fun_g_induction_touchMoved(point, 1);
    EXPECT_EQ(traced->fun_currentIsMostFilled(), point >= 0.8 * count) << point << " of " << count;
    if (traced->fun_currentIsMostFilled()) break;
  }
}

TEST_F(TracingTest, AutoPlayDemonstratesAndLetsTouchesThrough) {
  for (const int mode : {1, 2, 3}) {
    int below = 0;
    const Shape under = newRect(stage(), 2000, 2000).at(centerX, centerY).faded(0.01);
    under.onTouch([&](const TouchEvent&) { return ++below, kConsume; });
    under.toBack();
    int completions = 0;
    Ref<TraceAlphabetBoard> traced =
        board({.mode = mode, .isAuto = true, .word = "E", .onComplete = [&] { ++completions; }});
    engine.touch(TouchPhase::Began, at(traced->strokes()[0].t_[0]));
    engine.touch(TouchPhase::Ended, at(traced->strokes()[0].t_[0]));
    EXPECT_EQ(below, 2) << "mode " << mode;
    wait(20s);
    EXPECT_TRUE(traced->isComplete) << "mode " << mode;
    EXPECT_EQ(completions, 1) << "mode " << mode;
    EXPECT_FALSE(traced->fingerGuide().isVisible());
    traced->fun_removeSelf();
    under.remove();
  }
}

TEST_F(TracingTest, TheNibDrawsAStrokeInItsTime) {
  Ref<TraceAlphabetBoard> traced = board({.mode = 1, .word = "I"});
  const TraceStroke& stroke = traced->strokes()[0];
  traced->fun_g_startEnd_touchBegan(1);
  EXPECT_TRUE(stroke.c_img_mode_1.isVisible());
  const auto stamps = static_cast<int>(stroke.t_paintImgIndex.size());
  wait(Millis(300 * stamps - 100));
  EXPECT_EQ(traced->currentPaintDrawIndex, 1);
  wait(200ms);
  EXPECT_EQ(traced->currentPaintDrawIndex, 2);
}

TEST_F(TracingTest, RemovingWhileTheNibDrawsFinishesNothing) {
  int completions = 0;
  Ref<TraceAlphabetBoard> traced = board({.mode = 1, .word = "l", .onComplete = [&] { ++completions; }});
  traced->fun_g_startEnd_touchBegan(1);
  wait(100ms);
  traced->fun_removeSelf();
  wait(5s);
  EXPECT_EQ(completions, 0);
}

// Guide dots, touch points, markers, arrows and the letter picture share one frame, for a letter whose strokes lie
// well off its picture's centre, and bursts fly about without moving the board.
TEST_F(TracingTest, LayersCoincideForAnOffCentreLetter) {
  Ref<TraceAlphabetBoard> traced = board({.mode = 2, .isArrowPermanentShow = true, .word = "j"});
  const Group dots = traced->layer(2);
  int dot = 0;
  for (const TraceStroke& stroke : traced->strokes()) {
    for (const TracePoint& point : stroke.t_) {
      const Bounds circle = dots.child(dot++).contentBounds();
      EXPECT_NEAR((circle.xMin + circle.xMax) / 2, at(point).x, 0.01);
      EXPECT_NEAR((circle.yMin + circle.yMax) / 2, at(point).y, 0.01);
    }
    for (int arrow = 0; arrow < stroke.arrows.numChildren(); ++arrow) {
      const Vec2 where = stroke.arrows.child(arrow).localToContent();
      EXPECT_TRUE(std::ranges::any_of(stroke.t_, [&](const TracePoint& p) { return (at(p) - where).length() < 0.01; }));
    }
  }
  for (std::size_t s = 0; s < traced->strokes().size(); ++s) {
    EXPECT_LT((traced->markers()[2 * s].view.localToContent() - at(traced->strokes()[s].t_.front())).length(), 0.01);
    EXPECT_LT((traced->markers()[2 * s + 1].view.localToContent() - at(traced->strokes()[s].t_.back())).length(), 0.01);
  }
  const Bounds picture = traced->letterPicture().contentBounds();
  const Vec2 origin = traced->canvas().localToContent();
  EXPECT_NEAR((picture.xMin + picture.xMax) / 2, origin.x, 0.01);
  EXPECT_NEAR((picture.yMin + picture.yMax) / 2, origin.y, 0.01);

  const Bounds before = traced.contentBounds();
  EXPECT_NEAR((before.xMin + before.xMax) / 2, centerX, 0.5);  // The whole stands on the board's place.
  engine.touch(TouchPhase::Began, at(traced->strokes()[0].t_[0]));
  for (int point = 1; point < 12; ++point) engine.touch(TouchPhase::Moved, at(traced->strokes()[0].t_[point]));
  for (int frame = 0; frame < 60; ++frame) {
    engine.step();
    const Bounds now = traced.contentBounds();
    ASSERT_NEAR(now.xMin, before.xMin, 0.01);
    ASSERT_NEAR(now.yMax, before.yMax, 0.01);
  }
}

TEST_F(TracingTest, ACharacterOfNoClassHasNoStrokesAndSaysSo) {
  Ref<TraceAlphabetBoard> traced = board({.mode = 2, .word = "ab"});
  EXPECT_EQ(traced->totalPaintDraw, 0);
  EXPECT_FALSE(traced->letterPicture());
  EXPECT_EQ(consoleLinesWith("no strokes for \"ab\""), 1);
  engine.touch(TouchPhase::Began, {centerX, centerY});
  engine.touch(TouchPhase::Moved, {centerX + 5, centerY});
  frames(2);
}

}  // namespace
}  // namespace qox
