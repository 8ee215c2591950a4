/*
 * Runs tweens on small shapes for an exact stretch of time and compares the properties, callbacks
 * and handles with values worked out by hand. The order of events matters throughout: a delay
 * passes, onStart runs, the start values are read, and then updates follow until the tween
 * repeats, completes, or is ended by a cancel or by the loss of its target. In the last two cases
 * no further callback is heard.
 */
#include <string>
#include <vector>

#include "engine_fixture.hpp"

namespace engine {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, ByDefaultATweenIsLinearAndTakesHalfASecond) {
  const Shape dot = newRect(stage(), 10, 10);
  bool isComplete = false;
  tween::to(dot, {.x = 300, .onComplete = [&] { isComplete = true; }});
  wait(250ms);
  EXPECT_NEAR(dot.x(), 150, 1e-9);
  // 250 + 233 = 483 ms, still short of the default 500. The next 17 complete it, and the final
  // value is then exact, not merely near.
  wait(233ms);
  EXPECT_FALSE(isComplete);
  wait(17ms);
  EXPECT_TRUE(isComplete);
  EXPECT_EQ(dot.x(), 300);
}

TEST_F(TweenTest, EveryEasingStartsAtZeroAndEndsAtOne) {
  for (const Easing easing :
       {easing::linear, easing::inQuad, easing::outQuad, easing::inOutQuad, easing::inQuint, easing::outQuint,
        easing::inOutSine, easing::inBack, easing::outBack, easing::outBounce, easing::outElastic}) {
    EXPECT_NEAR(easing(0), 0, 1e-12);
    EXPECT_NEAR(easing(1), 1, 1e-12);
  }
  EXPECT_LT(easing::inBack(0.2), 0);   // Swings back first.
  EXPECT_GT(easing::outBack(0.8), 1);  // Overshoots.
  EXPECT_NEAR(easing::inOutQuad(0.5), 0.5, 1e-12);
}

TEST_F(TweenTest, StartValuesAreReadAfterTheDelayAndAfterOnStart) {
  const Shape dot = newRect(stage(), 10, 10);
  tween::to(dot, {.delay = 100ms, .time = 100ms, .x = 200, .onStart = [dot] { dot.setX(100); }});
  wait(50ms);
  dot.setX(-500);  // Moved during the delay: the tween starts from wherever onStart leaves it.
  wait(100ms);
  // At 150ms the tween is half way through its own 100ms, from the 100 set by onStart to 200.
  // Reading the start before onStart would give -150, and reading it when the tween was made would
  // give 100.
  EXPECT_NEAR(dot.x(), 150, 1e-9);
}

TEST_F(TweenTest, SeveralTweensShareAnObjectAndAProperty) {
  const Shape dot = newRect(stage(), 10, 10);
  tween::to(dot, {.time = 100ms, .x = 100});
  tween::to(dot, {.time = 100ms, .alpha = 0});
  // It starts at 50ms from wherever x is by then. Both tweens write x in the final frames, and the
  // one made later writes last, so x ends at 0 and not at 100.
  tween::to(dot, {.delay = 50ms, .time = 50ms, .x = 0});  // Later, so it has the last word on x.
  wait(100ms);
  EXPECT_EQ(dot.x(), 0);
  EXPECT_EQ(dot.alpha(), 0);
}

TEST_F(TweenTest, EachIterationRestartsFromTheStartAndMinusOneNeverEnds) {
  const Shape dot = newRect(stage(), 10, 10);
  int repeats = 0;
  bool isComplete = false;
  tween::to(dot, {.time = 100ms,
                  .x = 100,
                  .iterations = 3,
                  .onRepeat = [&] { ++repeats; },
                  .onComplete = [&] { isComplete = true; }});
  // Half way through the second iteration. x is 50 because that iteration began again at 0, not at
  // 100.
  wait(150ms);
  EXPECT_NEAR(dot.x(), 50, 1e-6);
  EXPECT_EQ(repeats, 1);
  wait(150ms);
  EXPECT_TRUE(isComplete);
  // Three iterations have two repeats; the end of the last one counts as completion.
  EXPECT_EQ(repeats, 2);

  const Tween spin = tween::to(dot, {.time = 100ms, .rotation = 360, .iterations = kForever});
  wait(10s);
  EXPECT_TRUE(spin);
}

TEST_F(TweenTest, TweensEndingInOneFrameCompleteInTheOrderTheyStarted) {
  std::vector<std::string> order;
  const Shape dot = newRect(stage(), 10, 10);
  // All three end at 200ms by different routes: 100 + 100, 0 + 200 and 200 + 0. The order of
  // completion follows the order of the calls, not of the delays or durations.
  tween::to(dot, {.delay = 100ms, .time = 100ms, .x = 1, .onComplete = [&] { order.push_back("first"); }});
  tween::to(dot, {.time = 200ms, .y = 1, .onComplete = [&] { order.push_back("second"); }});
  tween::to(dot, {.delay = 200ms, .time = 0ms, .alpha = 1, .onComplete = [&] { order.push_back("third"); }});
  wait(200ms);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(TweenTest, CancellingLeavesValuesAndCallsNothingAndRemovingEndsSilently) {
  const Shape dot = newRect(stage(), 10, 10);
  int calls = 0;
  const TweenOptions counting{.time = 100ms, .x = 100, .onUpdate = [&](double) { ++calls; }};
  const Tween move = tween::to(dot, counting);
  wait(50ms);
  // Remembered rather than written as a number, since what matters is that the count stops
  // growing.
  const int seen = calls;
  const double x = dot.x();
  move.cancel();
  wait(100ms);
  EXPECT_EQ(dot.x(), x);
  EXPECT_EQ(calls, seen);
  EXPECT_FALSE(move);

  tween::to(dot, {.x = 1, .onComplete = [&] { ++calls; }});
  const Tween paused = tween::to(dot, {.x = 2, .onComplete = [&] { ++calls; }});
  // A paused tween makes no progress that could end it, so the removal itself has to clear it away
  // for the count to reach 0.
  paused.pause();
  dot.remove();
  wait(1s);
  EXPECT_EQ(calls, seen);
  EXPECT_EQ(engine.tweenCount(), 0);
}

TEST_F(TweenTest, PausingByTagOrTargetHoldsTheTweenWhereItIs) {
  const Shape a = newRect(stage(), 1, 1), b = newRect(stage(), 1, 1);
  tween::to(a, {.time = 100ms, .x = 100, .tag = b});  // Tagged with b, moving a.
  tween::to(b, {.time = 100ms, .x = 100});
  // Pauses by target, so it holds the tween moving b and leaves the one merely tagged with b
  // running.
  tween::pauseOn(b);
  wait(50ms);
  EXPECT_NEAR(a.x(), 50, 1e-6);
  EXPECT_EQ(b.x(), 0);
  // Now the roles swap: the tag holds the tween on a at 50, while b runs from 0 to 50.
  tween::pauseTag(b);
  tween::resumeOn(b);
  wait(50ms);
  EXPECT_NEAR(a.x(), 50, 1e-6);
  EXPECT_NEAR(b.x(), 50, 1e-6);
  tween::cancelOn(a);
  // Resuming by tag cannot revive the tween on a, which the line before has cancelled.
  tween::resumeTag(b);
  wait(50ms);
  EXPECT_NEAR(a.x(), 50, 1e-6);
}

TEST_F(TweenTest, FromJumpsAtOnceAndMovesBack) {
  const Shape dot = newRect(stage(), 10, 10).at(100, 0);
  tween::from(dot, {.delay = 100ms, .time = 100ms, .x = 0, .scale = 3});
  // The jump happens in the call itself, although a delay of 100ms is still to pass. The way back
  // then runs from 0 to the former 100, so 150ms in it stands at 50.
  EXPECT_EQ(dot.x(), 0);
  EXPECT_EQ(dot.scale(), (Vec2{3, 3}));
  wait(150ms);
  EXPECT_NEAR(dot.x(), 50, 1e-6);
  wait(50ms);
  EXPECT_EQ(dot.x(), 100);
  EXPECT_EQ(dot.scale(), (Vec2{1, 1}));
}

TEST_F(TweenTest, AnchorsAndSizesTween) {
  const Shape card = newRect(stage(), 100, 100);
  tween::to(card, {.time = 100ms, .width = 200, .anchorX = 0});
  wait(50ms);
  EXPECT_NEAR(card.width(), 150, 1e-6);
  // The width is 150 by now, so the left edge lies at -37.5. The vertical anchor is untouched,
  // which is why y still runs from -50 to 50 at the end.
  EXPECT_NEAR(card.contentBounds().xMin, -0.25 * 150, 1e-6);  // Anchor half way from 0.5 to 0.
  wait(50ms);
  EXPECT_TRUE(near(card.contentBounds(), {0, -50, 200, 50}));
}

TEST_F(TweenTest, ATweenMayStartAnotherAndCancelItselfFromItsCallbacks) {
  const Shape dot = newRect(stage(), 10, 10);
  Tween self;
  int updates = 0;
  // self is captured by reference because the handle is assigned after the callback is made.
  // Starting another tween from within an update must not disturb the one being run, and the
  // cancel holds: there is no second update.
  self = tween::to(dot, {.time = 100ms, .x = 100, .onUpdate = [&](double) {
                           ++updates;
                           self.cancel();
                           tween::to(dot, {.time = 0ms, .y = 7});
                         }});
  frames(3);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(dot.y(), 7);
}

// The update at the end of an iteration takes the target away: the tween ends silently, with no word of an ending.
TEST_F(TweenTest, ATargetRemovedByItsOwnUpdateHearsNoMore) {
  // With one iteration the third update is the moment of completion, with three it is the moment
  // of the first repeat. Either callback would raise endings, so both ways of ending are covered.
  for (const int iterations : {1, 3}) {
    const Shape dot = newRect(stage(), 10, 10);
    int updates = 0, endings = 0;
    tween::to(dot, {.time = 3 * kFrameTime,
                    .x = 100,
                    .iterations = iterations,
                    .onUpdate =
                        [&, dot](double) {
                          if (++updates == 3) dot.remove();
                        },
                    .onRepeat = [&] { ++endings; },
                    .onComplete = [&] { ++endings; }});
    frames(6);
    EXPECT_EQ(updates, 3) << iterations;
    EXPECT_EQ(endings, 0) << iterations;
    EXPECT_EQ(engine.tweenCount(), 0);
  }
}

}  // namespace
}  // namespace engine
