/*
 * Starts one animated effect at a time on the test stage, lets time pass with wait, then reads the
 * object's position, scale, angle, visibility or callback log. Handles such as Shape and Group
 * turn false once their object is gone, and the tests use that to see an effect clean up after
 * itself. Callbacks capture locals of the test by reference, so an effect that could still call
 * them must be over or cancelled before the test returns. The waits are chosen to land between two
 * events or shortly after the last one.
 */
#include <string>
#include <vector>

#include "qox/effects/effects_fixture.hpp"
#include "qox/interfaces/effects/bubble_float.hpp"
#include "qox/interfaces/effects/light_ray.hpp"
#include "qox/interfaces/effects/spin_mirroring.hpp"
#include "qox/interfaces/effects/swing_rotation.hpp"
#include "qox/interfaces/effects_animation/add_gold.hpp"
#include "qox/interfaces/effects_animation/letter_cycle.hpp"
#include "qox/interfaces/effects_animation/out_in.hpp"
#include "qox/interfaces/effects_animation/patrol.hpp"

namespace qox {
namespace {

using Motion = EffectsTest;

// Starting at 300, a turn of 90 gives 390, which has to come back as 30, and a finished flip
// leaves the x scale at -1.
TEST_F(Motion, AFlipTurnsBackPastAFullTurnAndMirrors) {
  const Shape card = newRect(stage(), 50, 50).rotated(300);
  effect_spinMirroring_1(card, {.time = 600ms, .rotation = 90, .isXOrY = 0});
  wait(650ms);
  EXPECT_NEAR(card.rotation(), 30, 1e-9);
  EXPECT_NEAR(card.xScale(), -1, 1e-9);
}

// The faces are the group's two children, and the flip count kept in the card's SpinMirroringState
// lives across calls. The first flip shows face 1, the second face 2 and the third face 1 again.
// The count must end at 3, not higher, although each flip acts on a card with two faces.
TEST_F(Motion, FlipsOfATwoFacedCardShowEachFaceInTurnCountingEachFlipOnce) {
  const Group card = newGroup(stage());
  newRect(card, 50, 50);
  newRect(card, 50, 50);
  std::vector<int> shown;
  for (int flip = 0; flip < 3; ++flip) {
    effect_spinMirroring_1(card, {.time = 600ms, .rotation = 360, .isXOrY = 0});
    wait(650ms);
    shown.push_back(card.child(0).isVisible() ? 1 : 2);
    EXPECT_FALSE(card.child(0).isVisible() && card.child(1).isVisible());
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(card.extra<SpinMirroringState>().spinMirroring_count, 3);
}

// The order matters to callers: onComplete runs before onRepeat, once each for a single flip.
TEST_F(Motion, AFlipReportsItsEndThenItsRepeatAndEndlessFlippingGoesOn) {
  const Shape card = newRect(stage(), 50, 50);
  std::vector<std::string> calls;
  effect_spinMirroring_1(card, {.time = 600ms,
                                .onComplete = [&] { calls.push_back("complete"); },
                                .onRepeat = [&] { calls.push_back("repeat"); }});
  wait(650ms);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "repeat"}));

  int flips = 0;
  effect_spinMirroring_2(card, {.time = 600ms, .onComplete = [&] { ++flips; }, .onRepeat = [&] { flips += 100; }});
  // Flips of 600 ms end at 600, 1200 and 1800 ms, and a fourth would end at 2400. If the caller's
  // onRepeat also ran, its 100 would show up in the sum at once.
  wait(1900ms);
  EXPECT_EQ(flips, 3);  // The loop takes the place of a repeat of the caller's own.
  // The endless flipping has no end of its own and its callbacks write to flips, a local of this
  // test, so it is cancelled by the card's tag before that local goes away.
  tween::cancelTag(Tag(card));
}

// After one second the amount of 3 has been dropped. fun_destroy does not take the group away at
// once: it is still there at 2 s, with pieces in the air, and gone by 4 s.
TEST_F(Motion, ARainDropsAtItsRateAndGoesOnceItsLastPieceHasLanded) {
  const auto rain = effect_manyObjSpinMirroringFall({.amount = 3, .time = 2000ms});
  wait(1000ms);
  EXPECT_EQ(rain.numChildren(), 3);
  rain->fun_destroy();
  wait(1000ms);
  EXPECT_TRUE(rain);  // Pieces still falling.
  wait(2000ms);
  EXPECT_FALSE(rain);
}

// With both lists empty the pieces are plain white rectangles of varying size. Width and height
// each range from 60 percent to the full measure, 18 to 30 by 27 to 45.
TEST_F(Motion, ARainWithoutPicturesDropsRectanglesOfItsOwnColours) {
  const auto rain = effect_manyObjSpinMirroringFall({.amount = 10, .t_imgPathName = {}, .t_color = {}});
  wait(1000ms);
  for (const Object& piece : rain.children()) {
    EXPECT_GE(piece.width(), 18);
    EXPECT_LE(piece.width(), 30);
    EXPECT_GE(piece.height(), 27);
    EXPECT_LE(piece.height(), 45);
    EXPECT_EQ(piece.fillColor(), (Color{1, 1, 1, 1}));
  }
  rain.remove();
}

// A speed of 0 must leave the position exactly as it was while the scale still grows. The bubble
// is there at 1500 ms and gone by 3100 ms, and its end is reported once.
TEST_F(Motion, ABubbleWithoutSpeedOnlyGrowsFadesAndGoes) {
  const Shape bubble = newCircle(stage(), 20).at(100, 100);
  int completed = 0;
  effect_bubble_float(stage(), bubble, {.speed = 0, .pxScale = 0.01, .onComplete = [&] { ++completed; }});
  wait(1500ms);
  EXPECT_EQ(bubble.position(), (Vec2{100, 100}));
  EXPECT_GT(bubble.xScale(), 1.5);
  wait(1600ms);
  EXPECT_FALSE(bubble);
  EXPECT_EQ(completed, 1);
}

// The report must not depend on the bubble still existing: removed from outside at 500 ms, it has
// reported exactly once by 3500 ms, so a caller waiting for onComplete is not left hanging.
TEST_F(Motion, ABubbleTakenAwayEarlyStillReportsItsEnd) {
  const Shape bubble = newCircle(stage(), 20);
  int completed = 0;
  effect_bubble_float(stage(), bubble, {.onComplete = [&] { ++completed; }});
  wait(500ms);
  bubble.remove();
  wait(3s);
  EXPECT_EQ(completed, 1);
}

// Distances are negative because y grows downwards and the ray points up from its origin. From
// child 1 to child 10 the scale goes from a tenth to full size, and the last spot lies the whole y
// of 600 away.
TEST_F(Motion, ARaysSpotsGrowAndSpreadTowardsItsTip) {
  const Group ray = make_ray({.x = 480, .y = 600});
  ASSERT_EQ(ray.numChildren(), 11);
  EXPECT_NEAR(ray.child(1).y(), -105, 1e-9);
  EXPECT_NEAR(ray.child(1).xScale(), 0.1, 1e-9);
  EXPECT_NEAR(ray.child(10).y(), -600, 1e-9);
  EXPECT_NEAR(ray.child(10).xScale(), 1, 1e-9);
}

// Each spot is 0.08 fainter than the one before: 0.2 - 0.08 = 0.12, then 0.04. The third would
// come to -0.04 and is held at exactly 0.
TEST_F(Motion, FadingSpotsStopAtNothing) {
  const Group ray = make_ray({.alpha_A = 0.2, .alpha_B = 1});
  EXPECT_NEAR(ray.child(1).alpha(), 0.12, 1e-9);
  EXPECT_NEAR(ray.child(2).alpha(), 0.04, 1e-9);
  EXPECT_EQ(ray.child(3).alpha(), 0);
}

// The cloud swings 30 units to either side of its starting x of 100, reaching 130 after 9 s and 70
// after 18 s. The sRotation given must have no effect on its angle.
TEST_F(Motion, ACloudDriftsSidewaysAndNeverTurns) {
  const Shape cloud = newRect(stage(), 100, 50).at(100, 200);
  make_swing_rotation(cloud, {.swing_type = SwingType::Cloud, .sRotation = 40});
  wait(9000ms);
  EXPECT_NEAR(cloud.x(), 130, 1e-6);
  wait(9000ms);
  EXPECT_NEAR(cloud.x(), 70, 1e-6);
  EXPECT_EQ(cloud.rotation(), 0);
}

// The anchor moves to the middle of the bottom edge, so the flower turns about its foot. It rocks
// 5 degrees to either side of the angle it already had, 10, rather than about 0.
TEST_F(Motion, AFlowerRocksAboutItsFoot) {
  const Shape flower = newRect(stage(), 20, 80).rotated(10);
  make_swing_rotation(flower, {.swing_type = SwingType::Flowers});
  EXPECT_EQ(flower.anchor(), (Vec2{0.5, 1}));
  wait(3000ms);
  EXPECT_NEAR(flower.rotation(), 15, 1e-6);
  wait(3000ms);
  EXPECT_NEAR(flower.rotation(), 5, 1e-6);
}

TEST_F(Motion, TiesForTheNearestEdgeGoToTheBottomThenTheTop) {
  // 100 from the bottom and from the left; 100 from the top and from the right.
  EXPECT_EQ(nearestScreenEdge(newRect(stage(), 40, 40).at(120, 520)), ScreenEdge::Bottom);
  // Each position is a tie whether measured from the rectangle's side or from its centre: here the
  // centre is 120 from the top and 960 - 840 = 120 from the right.
  EXPECT_EQ(nearestScreenEdge(newRect(stage(), 40, 40).at(840, 120)), ScreenEdge::Top);
}

TEST_F(Motion, APatrolThatTurnsBackIsMirroredAtEachEnd) {
  const Shape fish = newRect(stage(), 100, 50).at(480, 300);
  effect_anim_flyOutIn_1(fish, {.delay = 0ms, .time = 960, .isTurnBack = true});  // 1 ms a unit.
  wait(Millis(480 + 120 + 50));  // To the left end, 120 beyond the edge, and 50 back.
  EXPECT_LT(fish.xScale(), 0);
  // The fish turns at x = -120 and has come back 50 units in the last 50 ms, hence -70. The
  // tolerance of 2 equals 2 ms of travel.
  EXPECT_NEAR(fish.x(), -70, 2);
}

// The first walk would wait 5 s, so having moved over 150 units within 200 ms can only come from
// the tap. The second tap arrives during the dash and must not be counted.
TEST_F(Motion, ATapDashesAheadAtOnce) {
  const Shape fish = newRect(stage(), 100, 50).at(480, 300);
  int taps = 0;
  effect_anim_flyOutIn_1(fish, {.firstTimeDelay = 5000ms, .touchBegan = [&] { ++taps; }});
  fish.callFirstTouchListener({.phase = TouchPhase::Began});
  fish.callFirstTouchListener({.phase = TouchPhase::Began});  // Busy: ignored.
  wait(200ms);
  EXPECT_EQ(taps, 1);
  EXPECT_LT(fish.x(), 480 - 150);  // The dash, then walking on without the wait.
}

TEST_F(Motion, ALetterRowShowsOneLetterATurnAfterAnEmptyOne) {
  const auto row = effect_anim_text_1();
  row->fun_animPlay();
  const auto shown = [&] {
    std::vector<int> visible;
    for (int i = 0; i < row.numChildren(); ++i) {
      if (row.child(i).isVisible()) visible.push_back(i + 1);
    }
    return visible;
  };
  // Waiting 300 ms first puts the later samples, 600 ms apart, between two changes instead of on
  // one. The opening turn shows nothing, but after letter 4 the row goes straight back to letter
  // 1.
  wait(300ms);
  EXPECT_EQ(shown(), std::vector<int>{});
  std::vector<int> turns;
  for (int turn = 0; turn < 5; ++turn) {
    wait(600ms);
    // If no letter is visible, at throws instead of reading past the end of an empty list.
    turns.push_back(shown().at(0));
  }
  EXPECT_EQ(turns, (std::vector<int>{1, 2, 3, 4, 1}));
  // Playing a row that already plays must not add a second timer, which would make the letters
  // change at double pace.
  row->fun_animPlay();
  EXPECT_EQ(engine.timerCount(), 1);
}

// An angle of 90 runs the row to the right, so the centres share y = 300. Placing the row puts the
// middle of all its letters at the given point, not its first letter.
TEST_F(Motion, ALetterRowGrowsAlongItsDirectionAndIsCentredWhereItIsPlaced) {
  const auto row = effect_anim_text_1({.angle = 90});
  row.at(400, 300);
  EXPECT_NEAR(row.contentBounds().center().x, 400, 1e-6);
  EXPECT_NEAR(row.contentBounds().center().y, 300, 1e-6);
  for (int i = 1; i < row.numChildren(); ++i) {
    const Bounds before = row.child(i - 1).contentBounds(), letter = row.child(i).contentBounds();
    EXPECT_NEAR(letter.size().length() / before.size().length(), 1.2, 0.02);
    EXPECT_NEAR(letter.center().x - before.center().x, letter.size().length() / 2 + 15, 1e-6);  // Half diagonal, gap.
    EXPECT_NEAR(letter.center().y, 300, 1e-6);
  }
}

TEST_F(Motion, TwoCoinsBowToOppositeSidesAndReportInOrder) {
  std::vector<int> started, ended;
  int completed = 0;
  const Group coins = effect_anim_addGold(stage(), {.severalTimes = 2,
                                                    .y = screenBottom,
                                                    .eachOnStart = [&](int i) { started.push_back(i); },
                                                    .eachOnComplete = [&](int i) { ended.push_back(i); },
                                                    .onComplete = [&] { ++completed; }});
  wait(600ms);
  // The signed distances from the middle of the screen have opposite signs when the coins are on
  // opposite sides, so their product is negative. Children 0 and 2 are the ones compared.
  const double a = coins.child(0).x() - centerX, b = coins.child(2).x() - centerX;
  EXPECT_LT(a * b, 0);
  wait(2s);
  EXPECT_EQ(started, (std::vector<int>{1, 2}));
  EXPECT_EQ(ended, (std::vector<int>{1, 2}));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(coins);
}

}  // namespace
}  // namespace qox
