/*
 * Pins down on which frame timers run, how they are cancelled, paused and tagged, and what ends
 * them. Tests step the engine a known number of frames and compare counters that the callbacks
 * raise. Ownership and tags are separate matters: a timer ends with the object it was started on,
 * while a tag is just a name to find it by.
 */
#include <vector>

#include "engine_fixture.hpp"

namespace engine {
namespace {

using TimerTest = EngineTest;

TEST_F(TimerTest, ATimerFiresOnTheFrameItsTimeIsUpAndNeverInTheFrameThatAsks) {
  struct Case {
    Millis delay;
    int frame;  // The step that runs it, counted from 1.
  };
  // A frame lasts between 16 and 17 ms, so 16ms is up on the first step and 17ms has to wait for
  // the second. Three whole frame times must land on step 3, with no rounding that pushes them to
  // step 4.
  for (const Case each : {Case{0ms, 1}, Case{16ms, 1}, Case{17ms, 2}, Case{1000ms, 60}, Case{kFrameTime * 3, 3}}) {
    // Zero means "not fired yet", which works because steps count from 1.
    int firedOn = 0, frame = 0;
    stage().after(each.delay, [&] { firedOn = frame; });
    while (frame < 100 && !firedOn) ++frame, engine.step();
    EXPECT_EQ(firedOn, each.frame) << each.delay.count();
  }

  int runs = 0;
  stage().eachFrame([&] {
    if (runs++ == 0) stage().after(0ms, [&] { runs += 100; });  // From inside a frame: the next one.
  });
  frames(1);
  EXPECT_EQ(runs, 1);
  frames(1);
  // The second frame adds 1 from the listener and 100 from the timer.
  EXPECT_EQ(runs, 102);
}

TEST_F(TimerTest, ARepeatingTimerRunsAtMostOnceAFrameAndCountsItsRuns) {
  std::vector<int> runs;
  // Several runs fall due within one frame, but they are not made up for. The handle turns false
  // after the third.
  const Timer fast = stage().repeat(1ms, 3, [&](int run) { runs.push_back(run); });
  frames(2);
  EXPECT_EQ(runs, (std::vector{1, 2}));
  EXPECT_TRUE(fast);
  frames(5);
  EXPECT_EQ(runs, (std::vector{1, 2, 3}));
  EXPECT_FALSE(fast);

  int beats = 0;
  stage().every(100ms, [&] { ++beats; });
  wait(1s);
  EXPECT_EQ(beats, 10);
}

TEST_F(TimerTest, ATimerMayCancelItselfAndAPausedOneKeepsItsRemainingTime) {
  int runs = 0;
  // Declared first so that the callback can capture it by reference and find the finished handle
  // there.
  Timer self;
  self = stage().every(0ms, [&] {
    if (++runs == 2) self.cancel();
  });
  frames(5);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(self);

  bool hasFired = false;
  const Timer later = stage().after(100ms, [&] { hasFired = true; });
  wait(50ms);
  later.pause();
  EXPECT_TRUE(later.isPaused());
  wait(1s);
  later.resume();
  // Of the 100ms, 50 were left at the pause. 33 and 17 use them up, and the second spent paused
  // counts for nothing.
  wait(33ms);
  EXPECT_FALSE(hasFired);
  wait(17ms);
  EXPECT_TRUE(hasFired);
}

TEST_F(TimerTest, OwnedWorkDiesWithItsOwnerAndUnownedWorkOutlivesIt) {
  const Group owner = newGroup(stage());
  int owned = 0, unowned = 0;
  owner.every(0ms, [&] { ++owned; });
  owner.eachFrame([&] { ++owned; });
  timer::everyForTheAppsLife(0ms, [&] { ++unowned; });
  tween::to(newRect(owner, 1, 1), {.x = 10});
  EXPECT_EQ(engine.timerCount(), 2);
  EXPECT_EQ(engine.frameListenerCount(), 1);
  frames(1);
  owner.remove();
  frames(3);
  // One run each of the timer and the frame listener before the owner went. The unowned timer ran
  // in all four frames.
  EXPECT_EQ(owned, 2);
  EXPECT_EQ(unowned, 4);
  EXPECT_EQ(engine.timerCount(), 1);
  EXPECT_EQ(engine.frameListenerCount(), 0);
  EXPECT_EQ(engine.tweenCount(), 0);
}

TEST_F(TimerTest, AnEmptyCallbackIsGivenNoTimer) {
  const Group owner = newGroup(stage());
  EXPECT_FALSE(owner.after(0ms, Callback{}));
  EXPECT_FALSE(owner.every(0ms, Callback{}));
  EXPECT_FALSE(timer::afterForTheAppsLife(10ms, Callback{}));
  EXPECT_FALSE(owner.eachFrame(Callback{}));
  EXPECT_EQ(engine.timerCount(), 0);
  frames(3);
}

TEST_F(TimerTest, TagsNameTimersAndTweensApart) {
  int timerRuns = 0;
  const Group card = newGroup(stage());
  stage().every(
      0ms, [&] { ++timerRuns; }, "scene");
  stage().every(
      0ms, [&] { ++timerRuns; }, card);
  const Tween move = tween::to(newRect(stage(), 1, 1), {.x = 10, .tag = "scene"});
  timer::pause("scene");
  frames(1);
  EXPECT_EQ(timerRuns, 1);
  EXPECT_TRUE(move);  // A timer tag leaves the tweens of that name alone.
  tween::cancelTag("scene");
  EXPECT_FALSE(move);
  // This timer belongs to the stage and merely carries the card as its tag, so it survives the
  // card and reaches 2, then 3. The dead card's handle still identifies the tag when it is
  // cancelled.
  card.remove();
  frames(1);
  timer::cancel(newGroup(stage()));  // Even a slot used again names another tag.
  frames(1);
  EXPECT_EQ(timerRuns, 3);
  timer::cancel(card);
  frames(1);
  EXPECT_EQ(timerRuns, 3);
}

}  // namespace
}  // namespace engine
