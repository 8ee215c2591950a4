/*
 * Checks the two newer arc moves against the clock: to(), which runs on tweens and stops a step
 * short of its end, and toV2(), which reaches the end and places its object from a frame listener
 * while it runs. Callbacks write their names into one list, so their order and their number are
 * checked together. The engine's counts of tweens, timers and listeners show whether a move has
 * let go.
 */
#include "qox/extensions/transition_arcMove.hpp"

#include "qox/extensions/arc_path.hpp"

#include "qox_fixture.hpp"

namespace qox::transition {
namespace {

class ArcMove : public QoxTest {
 protected:
  Shape coin = newCircle(stage(), 5);
  std::vector<std::string> calls;
  Callback record(std::string what) {
    // The name is captured by value because the callback runs long after record() has returned.
    return [this, what] { calls.push_back(what); };
  }
};

TEST_F(ArcMove, ToEndsWithinAStepOfTheEndAndCallsEachCallbackOnce) {
  double highest = 0;
  coin.eachFrame([&] { highest = std::min(highest, coin.y()); });
  arcMove::to(coin, {.eX = 100, .eY = 0, .onStart = record("start"), .onComplete = record("complete")});
  wait(1100ms);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
  // Three degrees before the end at 90, which on a radius of 50 is about 2.6 units from (100, 0).
  const Vec2 last = arc::compassPoint({50, 0}, 50, 87);
  EXPECT_NEAR(coin.x(), last.x, 1e-6);
  EXPECT_NEAR(coin.y(), last.y, 1e-6);
  EXPECT_LT(highest, -49);  // Over the top.
  EXPECT_EQ(engine.tweenCount(), 0);
}

// With neither eX nor eY there is no way to go, so not even onStart runs; a caller cannot count on
// onComplete here.
TEST_F(ArcMove, ToWithTheEndAtTheStartDoesNothing) {
  coin.setPosition(30, 30);
  arcMove::to(coin, {.onStart = record("start"), .onComplete = record("complete")});
  EXPECT_EQ(engine.tweenCount(), 0);
  wait(1100ms);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ArcMove, CancellingTheTagStopsEveryStepLeft) {
  arcMove::to(coin, {.eX = 100, .eY = 0, .tag = "fly", .onComplete = record("complete")});
  wait(500ms);
  tween::cancelTag("fly");
  const Vec2 stopped = coin.position();
  // Takes the clock to 1200 ms, past the move's whole length, so a step that had survived the
  // cancel would have moved the coin or completed.
  wait(700ms);
  EXPECT_EQ(coin.position(), stopped);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ArcMove, ToV2EndsOnTheEndAndLetsGoOfTheObject) {
  arcMove::toV2(coin, {.eX = 100, .eY = 0, .xScale = 2, .onComplete = record("complete")});
  wait(500ms);
  // Halfway round the half circle is its top, 50 above the centre (50, 0).
  EXPECT_NEAR(coin.y(), -50, 1);
  EXPECT_EQ(engine.frameListenerCount(), 1);
  wait(600ms);
  EXPECT_EQ(calls, std::vector<std::string>{"complete"});
  EXPECT_NEAR(coin.x(), 100, 1e-6);
  EXPECT_NEAR(coin.xScale(), 2, 1e-9);
  EXPECT_EQ(engine.frameListenerCount(), 0);
  coin.setPosition(7, 7);  // Nothing holds it any more.
  frames(2);
  EXPECT_EQ(coin.position(), (Vec2{7, 7}));
}

// These easings leave the range from 0 to 1, yet the coin must keep its distance of 50 from the
// centre in every frame.
TEST_F(ArcMove, ToV2WithAnOvershootingEasingStaysOnItsPath) {
  for (const Easing easing : {easing::inBack, easing::outBack, easing::outElastic}) {
    // The move starts wherever the coin is, and the round before left it at x = 100.
    coin.setPosition(0, 0);
    arcMove::toV2(coin, {.eX = 100, .eY = 0, .transition = easing});
    for (int frame = 0; frame < 70; ++frame) {
      frames(1);
      EXPECT_NEAR((coin.position() - Vec2{50, 0}).length(), 50, 1e-6);
    }
    EXPECT_NEAR(coin.x(), 100, 1e-6);
  }
}

// Cancelling stops the tween but not the frame listener, which puts the coin back on the reached
// point every frame. Only removing the coin ends the listener.
TEST_F(ArcMove, ToV2CancelledHoldsTheObjectUntilItGoes) {
  arcMove::toV2(coin, {.eX = 100, .eY = 0, .tag = "throw"});
  wait(500ms);
  tween::cancelTag("throw");
  const Vec2 reached = coin.position();
  coin.setPosition(0, 300);
  frames(1);
  EXPECT_EQ(coin.position(), reached);
  coin.remove();
  frames(1);
  EXPECT_EQ(engine.frameListenerCount(), 0);
}

TEST_F(ArcMove, RemovedMidwayLeavesNothingBehind) {
  // Taken before the moves start, so the checks below compare with what the engine already held
  // instead of with zero.
  const int tweens = engine.tweenCount(), timers = engine.timerCount(), listeners = engine.frameListenerCount();
  arcMove::to(coin, {.eX = 100, .eY = 0, .onComplete = record("complete")});
  arcMove::toV2(coin, {.eX = 300, .eY = 0, .onComplete = record("complete")});
  wait(300ms);
  coin.remove();
  wait(1000ms);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(engine.tweenCount(), tweens);
  EXPECT_EQ(engine.timerCount(), timers);
  EXPECT_EQ(engine.frameListenerCount(), listeners);
}

}  // namespace
}  // namespace qox::transition
