/*
 * Checks how a scene's frame treats its life cycle, back button, busy rule, timers and tweens.
 * SetUp leaves a lesson still entering on top of a hub, and each test goes on from there, so most
 * first wait until the entrance is over. Taps and back keys go through the fixture, and results
 * are read from the current scene's name, the lesson's press count and the console. The console is
 * not cleared between steps, so expected counts of lines include earlier ones.
 */
#include "app/frame_fixture.hpp"
#include "engine/widgets/alert.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/toast.hpp"
#include "src/unit/u_00_00_0000_frame_alone/scene.hpp"

namespace app {
namespace {

constexpr std::string_view kHub = "test.hub";
constexpr std::string_view kLesson = "test.lesson";

// A hub that stays in memory, as the real one will, and a tap-kind lesson opened from it.
class SceneFrameTest : public FrameTest {
 protected:
  void SetUp() override {
    start();
    wait(1s);
    // The hub is its own home scene, which makes it the place Back leads to from the lesson.
    enter<FrameAlone>(std::string(kHub), {.homeScene = std::string(kHub)});
    wait(1s);
    enter<TapLesson>(std::string(kLesson));
  }
  int touchLaterHints() const { return consoleLinesWith("Toast:\tTouch later."); }
};

TEST_F(SceneFrameTest, LogsItsLifeAndPublishesItsButtonFromCreateUntilItHides) {
  const Object button = gCurrentBackBtn;
  // Checked before any wait: the button must be published already while the scene is still
  // entering.
  ASSERT_TRUE(button.hasTouchListener());
  wait(1s);
  for (const char* phase : {"create --", "show will --", "show did --"}) {
    EXPECT_EQ(consoleLinesWith(fmt::format("| {} | {}", kLesson, phase)), 1) << phase;
  }
  enter<TapLesson>("test.other");
  // No time passes after enter, so the key must change hands as the hiding begins, not when it is
  // done.
  EXPECT_NE(gCurrentBackBtn, button) << "the hiding scene no longer owns the back key";
  wait(1s);
  for (const char* phase : {"hide will --", "hide did --", "destroy --"}) {
    EXPECT_EQ(consoleLinesWith(fmt::format("| {} | {}", kLesson, phase)), 1) << phase;
  }
  EXPECT_FALSE(scenes::exists(kLesson)) << "removed when hidden";
}

TEST_F(SceneFrameTest, PressesAreRefusedUntilShownAndEachHoldsTheSceneFor600Ms) {
  const Ref<TapLesson> scene = lesson();
  wait(350ms);  // Far enough into the entrance to be seen and touched.
  tap(TapLesson::kControlAt);
  EXPECT_EQ(scene->presses, 0) << "still entering";
  EXPECT_EQ(touchLaterHints(), 1);

  wait(1500ms);  // The entrance and its hint are over.
  tap(TapLesson::kControlAt);
  EXPECT_EQ(scene->presses, 1);
  wait(300ms);
  tap(TapLesson::kControlAt);
  tap(TapLesson::kControlAt);
  EXPECT_EQ(scene->presses, 1);
  // The count is 2 because the refusal during the entrance gave the first; of these two quick taps
  // one gives a hint.
  EXPECT_EQ(touchLaterHints(), 2) << "no second hint while one shows";
  // Together with the 300ms before, this makes the 600 of the accepted press. The two refused taps
  // in between must not have lengthened the hold.
  wait(300ms);
  tap(TapLesson::kControlAt);
  EXPECT_EQ(scene->presses, 2);
}

// A named reason holds only the pieces that wait for it: a press neither ends it nor is held by it, and Back leaves.
TEST_F(SceneFrameTest, DealingHoldsOnlyThePiecesThatNameItAndOutlivesAPress) {
  const Ref<TapLesson> scene = lesson();
  wait(1500ms);
  BusyFlag& busy = scene->busy();
  busy.hold(BusyFlag::Reason::Dealing);
  const TouchEvent began{.phase = TouchPhase::Began};
  EXPECT_TRUE(busy.refuses(began, BusyFlag::Reason::Dealing));
  EXPECT_EQ(touchLaterHints(), 1);

  tap(TapLesson::kControlAt);
  EXPECT_EQ(scene->presses, 1) << "a control that names no reason";
  wait(BusyFlag::kPressTime + 100ms);
  // isBusy() is false although the dealing still holds, so it does not answer for named reasons; a
  // piece that waits for one has to pass it to refuses().
  EXPECT_FALSE(busy.isBusy());
  EXPECT_TRUE(busy.refuses(began, BusyFlag::Reason::Dealing)) << "the press's release left the dealing";

  busy.release(BusyFlag::Reason::Dealing);
  EXPECT_FALSE(busy.refuses(began, BusyFlag::Reason::Dealing));
  // Held again, since Back has to be tried while the dealing is on.
  busy.hold(BusyFlag::Reason::Dealing);
  tapBack();
  EXPECT_EQ(scenes::currentName(), kHub) << "Back does not wait for the dealing";
}

TEST_F(SceneFrameTest, TheTapButtonGoesBackWhenTheFingerLifts) {
  wait(1s);
  touchBack(TouchPhase::Began);
  wait(100ms);
  EXPECT_EQ(scenes::currentName(), kLesson);
  touchBack(TouchPhase::Ended);
  // The hub is current at once, while the lesson is gone only after its exit, hence the wait
  // before the next check.
  EXPECT_EQ(scenes::currentName(), kHub);
  wait(1s);
  EXPECT_FALSE(scenes::exists(kLesson));
  EXPECT_TRUE(gCurrentBackBtn) << "the hub that stayed publishes its button again";
}

TEST_F(SceneFrameTest, GoingBackCancelsTheTweensTaggedWithTheScenesName) {
  wait(1s);
  // The rectangle lies on the stage and not in the lesson, so it outlives the scene and shows
  // which tween went on.
  const Shape mover = newRect(stage(), 10, 10);
  tween::to(mover, {.time = 2s, .x = 500, .tag = std::string(kLesson)});
  tween::to(mover, {.time = 2s, .y = 400, .tag = "another"});
  tapBack();
  wait(3s);
  // Back is tapped right after the tween towards 500 began, so a cancelled one leaves x near its
  // start.
  EXPECT_LT(mover.x(), 100);
  EXPECT_EQ(mover.y(), 400);
}

TEST_F(SceneFrameTest, AHomeSceneThatStaysPausesItsOwnTimersWhileHidden) {
  scenes::go({.name = std::string(kHub)});
  wait(1s);
  int fired = 0;
  stage().after(
      800ms, [&fired] { ++fired; }, std::string(kHub));
  enter<TapLesson>(std::string(kLesson));
  // Far longer than the timer's 800ms, so a timer that kept running would have fired. Back on the
  // hub, one second is enough for all that was left.
  wait(3s);
  EXPECT_EQ(fired, 0);
  tapBack();
  wait(1s);
  EXPECT_EQ(fired, 1);
}

TEST_F(SceneFrameTest, BackWithTheStartFlowBehindAsksToExitAndNoLeavesTheSceneAsItWas) {
  // Neither the splash nor the consent scene may be returned to, so Back from a lesson opened over
  // them asks to exit instead.
  for (const std::string_view startScene : {kSplashScene, kConsentScene}) {
    start();
    goToScene(startScene, {.homeScene = std::string(kHub)});
    wait(1s);
    enter<TapLesson>(std::string(kLesson));
    wait(1s);
    tapBack();
    ASSERT_NE(openAlert(), nullptr) << startScene;
    EXPECT_EQ(openAlert()->message, "Exit App!?");
    EXPECT_EQ(openAlert()->title, "");
    EXPECT_TRUE(answerAlert("NO"));
    wait(600ms);
    tap(TapLesson::kControlAt);
    EXPECT_EQ(lesson()->presses, 1) << "the hold ends as after any press";
    EXPECT_EQ(scenes::currentName(), kLesson);
    EXPECT_FALSE(fake.device.quitAsked);
  }
  // The tap at the end of the loop was an accepted press and holds the scene for 600ms; without
  // this wait Back would be refused.
  wait(600ms);
  tapBack();
  ASSERT_NE(openAlert(), nullptr);
  EXPECT_TRUE(answerAlert("OK"));
  frames(1);
  EXPECT_TRUE(fake.device.quitAsked);
}

TEST_F(SceneFrameTest, TheBackKeyTapsATapButtonBusyRuleIncluded) {
  // The key counts as handled even though the busy rule refuses it; the hint shows that it went
  // the same way as a tap.
  EXPECT_TRUE(key(engine::KeyPhase::Up, "back"));
  EXPECT_EQ(scenes::currentName(), kLesson);
  EXPECT_EQ(touchLaterHints(), 1);
  wait(1500ms);
  EXPECT_TRUE(key(engine::KeyPhase::Up, "back"));
  EXPECT_EQ(scenes::currentName(), kHub);
}

TEST_F(SceneFrameTest, TheBackKeyCannotLeaveASceneWithASlideButton) {
  wait(1s);
  tapBack();
  wait(1500ms);
  // The hub now owns the back key, and its button is one that slides. The key is still taken, but
  // it neither leaves nor opens the exit question.
  ASSERT_EQ(scenes::currentName(), kHub);
  EXPECT_TRUE(key(engine::KeyPhase::Up, "back"));
  wait(2s);
  EXPECT_EQ(scenes::currentName(), kHub);
  EXPECT_EQ(openAlert(), nullptr);
}

}  // namespace
}  // namespace app
