/*
 * Runs the big celebrations and fireworks, first as effects owned by a scene that is left midway,
 * then alone on the stage. In the first part the owner decides whether the completion callback may
 * still run, while the effect itself plays to its end. In the second part waits just before and
 * just after an expected end pin the length of a show, and counters and child positions check its
 * reports and layout.
 */
#include <functional>
#include <string>

#include "engine/scene/scene.hpp"
#include "qox/effects/effects_fixture.hpp"
#include "qox/globals/fun/screen_edges.hpp"
#include "qox/interfaces/effects_animation/add_gold.hpp"
#include "qox/interfaces/effects_feedback/fireworks.hpp"
#include "qox/interfaces/effects_feedback/pass_celebration.hpp"
#include "qox/interfaces/effects_feedback/pass_variants.hpp"

namespace qox {
namespace {

// Removes itself when hidden, as lessons do.
class Lesson : public Scene {
 public:
  // Removal by name makes the handle that a test holds turn false, which is how the tests see that
  // the scene is gone.
  void didHide() override { scenes::remove(name()); }
};

// A lesson that starts an effect whose callback counts on it, and is left while the effect runs.
struct Leaving {
  std::string name;
  // Wraps starters of different return types into one signature. The object returned lets the test
  // see when the effect has gone.
  std::function<Object(Owner owner, Callback onComplete)> start;
  // Waited in full after the scene is left, so it has to cover what then remains of the effect.
  Millis runs;
};

class LeftMidway : public EffectsTest, public ::testing::WithParamInterface<Leaving> {
 protected:
  static void go(const std::string& name) {
    // The lesson and the hub are both made from the same class; the name alone tells them apart.
    scenes::go({.name = name, .create = [] { return Ref<Scene>(make<Lesson>(stage())); }});
  }
};

// GoogleTest finds this by the namespace of its argument and prints the row's name instead of its
// raw bytes.
void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.name; }

TEST_P(LeftMidway, TheEffectFinishesButSkipsTheCallbackOfTheSceneThatWent) {
  go("lesson");
  // Lets the change of scene finish, so that the view fetched next is the settled lesson.
  wait(600ms);
  const auto lesson = widgetOf<Lesson>(scenes::currentView());
  int calls = 0;
  const Object effect = GetParam().start(lesson, [&calls] { ++calls; });
  wait(300ms);
  go("hub");
  wait(GetParam().runs);
  // The effect must have ended for the zero below to mean anything: a callback that was still to
  // come would also leave the count at 0.
  EXPECT_FALSE(effect);
  EXPECT_FALSE(lesson);
  EXPECT_EQ(calls, 0);
}

// While the scenes change, the current scene is already the arriving one; an effect that the leaving scene's own
// timer starts then still belongs to the leaving scene and calls back to nothing once it has gone.
TEST_P(LeftMidway, AnEffectStartedByTheLeavingSceneDuringTheChangeIsStillItsOwn) {
  go("lesson");
  wait(600ms);
  const auto lesson = widgetOf<Lesson>(scenes::currentView());
  Object effect;
  int calls = 0;
  // The timer is set before the change begins and fires 100 ms into it. The lambda holds the
  // lesson's handle by value, but writes the effect through a reference to the test's own
  // variable.
  lesson.after(100ms, [lesson, &effect, &calls] { effect = GetParam().start(lesson, [&calls] { ++calls; }); });
  go("hub");
  wait(300ms);
  // Stops the test if the timer never fired: an empty handle would satisfy the check that the
  // effect has ended.
  ASSERT_TRUE(effect);  // Started while the hub was already the current scene.
  wait(GetParam().runs);
  EXPECT_FALSE(effect);
  EXPECT_FALSE(lesson);
  EXPECT_EQ(calls, 0);
}

// The last argument turns a row's name into part of the test's name, so the names have to differ
// and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    StageEffects, LeftMidway,
    ::testing::Values(
        Leaving{"celebration",
                [](Owner owner, Callback done) { return Object(effectsFeedback_pass_4(owner, {.onComplete = done})); },
                12s},
        Leaving{
            "rocket",
            [](Owner owner, Callback done) { return Object(effectsFeedback_fireworks_3(owner, {.onComplete = done})); },
            8s},
        Leaving{
            "explosion",
            [](Owner owner, Callback done) { return Object(effectsFeedback_fireworks_1(owner, {.onComplete = done})); },
            7s},
        Leaving{"coins",
                [](Owner owner, Callback done) { return Object(effect_anim_addGold(owner, {.onComplete = done})); },
                3s}),
    [](const auto& info) { return info.param.name; });

using Celebration = EffectsTest;

TEST_F(Celebration, EndsElevenMovesInWithEveryCycleOfTheFirstCharacterReported) {
  int starts = 0, ends = 0, completed = 0;
  const auto show = effectsFeedback_pass_4(
      stage(),
      {.onEachStart = [&] { ++starts; }, .onEachComplete = [&] { ++ends; }, .onComplete = [&] { ++completed; }});
  // The two waits place the end between 9.8 and 10 seconds.
  wait(9800ms);
  EXPECT_TRUE(show);
  EXPECT_EQ(completed, 0);
  wait(200ms);
  EXPECT_FALSE(show);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(starts, 5);
  EXPECT_EQ(ends, 5);
}

TEST_F(Celebration, CharactersInStepEndAfterTenMoves) {
  // An empty optional gives a character no delay of its own, so the characters move together and
  // the show ends sooner than the staggered one above.
  const auto show =
      effectsFeedback_pass_4(stage(), {.fun_delayExe = [](int, Millis) { return std::optional<Millis>(); }});
  wait(9100ms);
  EXPECT_FALSE(show);
}

TEST_F(Celebration, SwallowsEveryTouchWhileItRuns) {
  int touches = 0;
  // Made before the show and so lying under it. The comma expression counts the touch and then
  // returns kConsume.
  newRect(stage(), 200, 200).at(centerX, centerY).onTouch([&](const TouchEvent&) { return ++touches, kConsume; });
  effectsFeedback_pass_4(stage(), {.amount = 2});
  wait(500ms);
  // 50 off the centre is within the rectangle's half width of 100, so the touch would count if the
  // show let it through.
  engine.touch(TouchPhase::Began, {centerX + 50, centerY + 50});
  engine.touch(TouchPhase::Ended, {centerX + 50, centerY + 50});
  EXPECT_EQ(touches, 0);
}

TEST_F(Celebration, RingsTheCharactersRoundTheScreenFacingTheCentre) {
  const auto show = effectsFeedback_pass_4(stage(), {.amount = 1});
  // Taken before a frame has run, while the characters still stand outside the screen.
  const std::vector<Object> children = show.children();
  ASSERT_GE(children.size(), 3u);         // The blocking layer, two characters, the praise.
  EXPECT_LT(children[1].y(), screenTop);  // Above the top edge, turned upside down.
  EXPECT_EQ(children[1].rotation(), 180);
  EXPECT_GT(children[2].y(), screenBottom);  // Below the bottom edge, upright.
  // Compared as a plain number, so upright is 360 here and not 0.
  EXPECT_EQ(children[2].rotation(), 360);
}

TEST_F(Celebration, TheColumnsEndOnTheirClockWhateverTheCharactersDo) {
  int completed = 0;
  const auto show = effectsFeedback_pass_2(stage(), {.onComplete = [&] { ++completed; }});
  // The sum is 8600 ms: the show has to be there at 8500 and gone at 8700.
  wait(8500ms);
  EXPECT_TRUE(show);
  wait(200ms);  // 6 x 300 x 2 + 5000 ms.
  EXPECT_FALSE(show);
  EXPECT_EQ(completed, 1);
}

TEST_F(Celebration, ThePeekInTurnReportsEveryMoveInAndOut) {
  int ins = 0, outs = 0, completed = 0;
  const auto show = effectsFeedback_pass_1(stage(), {.amount = 4,
                                                     .onEachStart = [&] { ++ins; },
                                                     .onEachComplete = [&] { ++outs; },
                                                     .onComplete = [&] { ++completed; },
                                                     .isClockwish = true});
  wait(10s);
  EXPECT_EQ(ins, 4);
  EXPECT_EQ(outs, 4);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(show);
}

TEST_F(Celebration, TheRingThatGoesOutAndInBouncesAsTheOthersDo) {
  const auto show = effectsFeedback_pass_3(stage(), {.amount = 2});
  const Object first = show.child(1);  // Above the centre, beyond the top edge.
  // `out` has to be read before the first frame moves the character. The quotient below is the
  // share of the way covered, 0 outside and 1 when in.
  const double out = first.y(), in = f_screenEdgeVertices(0, -0.3 * 300).y;
  wait(450ms);
  EXPECT_GT((first.y() - out) / (in - out), 0.7);  // Three quarters in at half time, where a steady move is halfway.
}

TEST_F(Celebration, TheRibbonCelebrationShowsAndCallsNothing) {
  const int children = stage().numChildren();
  // Both callbacks count into the same variable, so 0 rules out either of them.
  int called = 0;
  effectsFeedback_ribbon_1({.onStart = [&] { ++called; }, .onComplete = [&] { ++called; }});
  wait(10s);
  EXPECT_EQ(stage().numChildren(), children);
  EXPECT_EQ(called, 0);
}

using Fireworks = EffectsTest;

TEST_F(Fireworks, TheWordRocketRisesAndBurstsThreeTimesWhereItStopped) {
  const Group rocket = effectsFeedback_fireworks_3(stage(), {.startX = 400, .endY = 200});
  wait(600ms);
  EXPECT_EQ(rocket.position(), (Vec2{400, 200}));
  // The rocket has arrived; one more frame lets the first explosion appear before the count
  // starts.
  frames(1);
  std::vector<int> explosions;
  for (int step = 0; step < 3; ++step) {
    explosions.push_back(rocket.numChildren() - 1);  // Less the jet.
    wait(300ms);
  }
  EXPECT_EQ(explosions, (std::vector<int>{1, 2, 3}));
  // The explosion's place is relative to the rocket, so (0, 0) is the point where the rocket
  // stopped.
  EXPECT_EQ(rocket.child(1).position(), (Vec2{0, 0}));
}

TEST_F(Fireworks, ARocketWithoutLiftOffBurstsAtOnceWhereItStands) {
  const Group rocket = effectsFeedback_fireworks_2(stage(), {.isLiftOff = false, .endX = 300, .endY = 250});
  // Two frames are about 33 ms, too short for a flight to have brought the rocket there.
  frames(2);
  EXPECT_EQ(rocket.position(), (Vec2{300, 250}));
  EXPECT_EQ(rocket.numChildren(), 2);
}

}  // namespace
}  // namespace qox
