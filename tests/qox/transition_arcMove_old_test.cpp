/*
 * Runs two older ways of moving an object along an arc, counting frames rather than time. Both are
 * driven by frame listeners, so the engine's listener count tells whether a move is still alive.
 * The first turns a fixed angle each frame, stops just short of its end and is paused, resumed or
 * cancelled through free functions, by tag or for all moves. The second goes round a centre set
 * off from the chord and lands exactly on its end.
 */
#include "qox/extensions/transition_arcMove_old.hpp"
#include "qox/extensions/transition_arcMove_old_v1.hpp"

#include "qox/extensions/arc_path.hpp"

#include "qox_fixture.hpp"

namespace qox::transition {
namespace {

class OlderArcMoves : public QoxTest {
 protected:
  Shape coin = newCircle(stage(), 5);
  Shape trail = newCircle(stage(), 3);
  int completed = 0;
  Callback countCompletion() {
    return [this] { ++completed; };
  }
};

TEST_F(OlderArcMoves, TheFirstTurnsAroundTheMiddleAStepAFrameAndLeavesItsTrail) {
  const int before = stage().numChildren();
  arcMove_old::to(coin, {.eX = 100, .eY = 0, .followMe_obj_T = {trail}, .onComplete = countCompletion()});
  // From 270 to 447, which is 87 after a full turn, is 177 degrees or 59 steps of 3, so one step
  // is still to come after 58 frames.
  frames(58);  // From 270 degrees over the top to 87, 3 a frame.
  EXPECT_EQ(completed, 0);
  frames(1);
  EXPECT_EQ(completed, 1);
  // About (99.93, -2.62): the move completes there and does not snap to (100, 0).
  const Vec2 last = arc::compassPoint({50, 0}, 50, 87);
  EXPECT_NEAR(coin.x(), last.x, 1e-9);
  EXPECT_NEAR(coin.y(), last.y, 1e-9);
  EXPECT_EQ(trail.position(), coin.position());
  EXPECT_EQ(stage().numChildren(), before + 2 + 59);  // The middle, the place at the call and every frame's place.
  EXPECT_EQ(engine.frameListenerCount(), 0);

  arcMove_old::to(coin, {});  // No end: nothing moves.
  EXPECT_EQ(engine.frameListenerCount(), 0);
}

TEST_F(OlderArcMoves, TheFirstPausesAndCancelsByTagOrAll) {
  arcMove_old::to(coin, {.eX = 900, .eY = 0, .tag = "a"});
  // Without a tag this move is reached only by the calls that name none.
  arcMove_old::to(trail, {.eX = 900, .eY = 0});
  frames(5);
  arcMove_old::onPause("a");
  const Vec2 held = coin.position();
  frames(3);
  EXPECT_EQ(coin.position(), held);
  arcMove_old::onPause();
  const Vec2 trailHeld = trail.position();
  frames(3);
  EXPECT_EQ(trail.position(), trailHeld);
  arcMove_old::onResume();
  arcMove_old::onResume("a");
  frames(1);
  EXPECT_NE(coin.position(), held);
  EXPECT_NE(trail.position(), trailHeld);

  arcMove_old::onCancel("a");
  // The count is read a frame after the cancel, which gives the move time to drop its listener.
  frames(1);
  EXPECT_EQ(engine.frameListenerCount(), 1);
  arcMove_old::onCancel();  // Ends the one left.
  frames(1);
  EXPECT_EQ(engine.frameListenerCount(), 0);
}

TEST_F(OlderArcMoves, TheSecondStartsAtOnceGoesRoundItsOffsetCentreAndLandsOnTheEnd) {
  // y grows downwards, so the highest place is the smallest y.
  double highest = 0;
  coin.eachFrame([&] { highest = std::min(highest, coin.y()); });
  bool started = false;
  arcMove_old_v1::to(coin, {.eX = 100,
                            .eY = 0,
                            .circleCenterOffset = 20,  // Beyond the newer move's 16: the centre is (50, -100).
                            .followMe_obj_T = {trail},
                            .onStart = [&] { started = true; },
                            .onComplete = countCompletion()});
  // onStart has run before to() returns, with no frame needed.
  EXPECT_TRUE(started);
  frames(200);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(coin.position(), (Vec2{100, 0}));
  EXPECT_EQ(trail.position(), (Vec2{100, 0}));
  // The radius runs from the centre (50, -100) to (0, 0): the root of 50² + 100², about 111.8,
  // which puts the top at -211.8.
  EXPECT_NEAR(highest, -100 - 111.8, 0.1);    // Over the top of the circle.
  EXPECT_EQ(engine.frameListenerCount(), 1);  // The watch above alone.
}

}  // namespace
}  // namespace qox::transition
