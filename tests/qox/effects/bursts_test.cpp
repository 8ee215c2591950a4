/*
 * Starts bursts, flights and screen moves on the fake platform, lets its time run on through
 * `wait`, `frames` or `engine.step`, and measures what is then on the stage. Handles are kept
 * across the wait, so one that tests false shows that its object was taken away. Callbacks count
 * into local variables captured by reference. The ways out of the screen are rows of a table, run
 * through one parameterised test.
 */
#include <cmath>
#include <string>
#include <vector>

#include "qox/effects/effects_fixture.hpp"
#include "qox/interfaces/effects/fly_out.hpp"
#include "qox/interfaces/effects/screen_moves.hpp"
#include "qox/interfaces/effects_feedback/image_fireworks.hpp"

namespace qox {
namespace {

using Bursts = EffectsTest;

// Where each piece of a burst is drawn, relative to the meeting point, rounded to whole units.
std::vector<Vec2> offsets(Group burst, Vec2 centre) {
  // Called before a frame has run, this gives the starting places. Rounding lets the result be
  // compared exactly: a diagonal part of 70.71 becomes 71.
  std::vector<Vec2> out;
  const std::vector<Object> children = burst.children();
  for (std::size_t i = 1; i < children.size(); ++i) {  // The first holds the group's box still.
    const Object& piece = children[i];
    const Vec2 at = piece.localToContent() - centre;
    out.push_back({std::round(at.x), std::round(at.y)});
  }
  return out;
}

TEST_F(Bursts, FourConvergingPiecesComeFromTheDiagonals) {
  const Group burst = effect_group_flyIn(stage(), {.x = 400, .y = 300, .amount = 4, .length = 100});
  // Compass 225, 315, 45 and 135: down-left, up-left, up-right, down-right.
  const double d = std::round(100 * std::sqrt(0.5));
  // x goes with the sine of the compass angle and y with minus its cosine, as y grows downwards:
  // 225 gives (-71, 71). The order of the pieces is checked too.
  EXPECT_EQ(offsets(burst, {400, 300}), (std::vector<Vec2>{{-d, d}, {-d, -d}, {d, -d}, {d, d}}));
}

TEST_F(Bursts, AConvergingBurstEndsWhereItMetAndTakesItsGroupAlong) {
  int completed = 0;
  const Group burst = effect_group_flyIn(stage(), {.amount = 6, .onComplete = [&] { ++completed; }});
  wait(1s);
  EXPECT_FALSE(burst);
  EXPECT_EQ(completed, 1);
}

TEST_F(Bursts, ASprayUsesItsPicturesInTurn) {
  fake.graphics.images["x/a.png"] = {10, 10};
  fake.graphics.images["x/b.png"] = {20, 20};
  fake.graphics.images["x/c.png"] = {30, 30};
  const Group burst =
      effect_group_flyOut(stage(), {.amount = 6, .t_imgName = {"a.png", "b.png", "c.png"}, .imgPath = "x/"});
  // The three widths tell the pictures apart, and the fourth piece starts again at the first
  // picture. Unlike the converging group, this one has no extra first child to skip.
  std::vector<double> widths;
  for (const Object& piece : burst.children()) widths.push_back(piece.width());
  EXPECT_EQ(widths, (std::vector<double>{10, 20, 30, 10, 20, 30}));
}

TEST_F(Bursts, TheCallersOwnPiecesAreRemovedWhenTheyLand) {
  const Shape a = newRect(stage(), 10, 10), b = newRect(stage(), 10, 10);
  int completed = 0;
  // Two pieces land, yet the callback counts one: it belongs to the burst, not to the piece.
  effect_group_flyOut(stage(), {.t_obj = {a, b}, .time = 500ms, .onComplete = [&] { ++completed; }});
  wait(600ms);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(completed, 1);
}

TEST_F(Bursts, AFlightWithoutAPieceFliesAStarAndLeavesIt) {
  const int before = stage().numChildren();
  effect_flyOut({}, {.length = 150, .angle = 90});
  ASSERT_EQ(stage().numChildren(), before + 1);
  // Child indices start at 0, so the old count is the index of the newcomer.
  const Object star = stage().child(before);
  const Vec2 from = star.position();
  wait(400ms);
  ASSERT_TRUE(star);
  EXPECT_NEAR(star.x() - from.x, 150, 1e-6);
  EXPECT_NEAR(star.y(), from.y, 1e-6);
}

TEST_F(Bursts, ImageFireworksCountTheirPiecesAndCallBackOnce) {
  int started = 0, completed = 0;
  effect_fireworks_img_1(stage(), {.severalTimesOfFireworks = 4,
                                   .baseNumOfFireworks = 3,
                                   .rateNumOfFireworks = 1.5,
                                   .onStart = [&] { ++started; },
                                   .onComplete = [&] { ++completed; }});
  int pieces = 0;
  for (const Object& child : stage().children()) {
    if (const Group group = asGroup(child); group && group.numChildren() == 9) ++pieces;
  }
  EXPECT_EQ(pieces, 4);  // 3 + round(4 x 1.5) each.
  wait(5s);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(completed, 1);
}

// The way out, by where the object rests and the turn the caller adds.
struct Exit {
  Vec2 rest;
  double plusMinusAngle;
  // The centre ends a whole width or height past the edge, not half of one: 960 + 100 = 1060 on
  // the right, 0 - 80 at the top.
  Vec2 out;
};

class ScreenExits : public EffectsTest, public ::testing::WithParamInterface<Exit> {};

TEST_P(ScreenExits, LeaveThroughTheEdgeOfTheirDirection) {
  const Exit& exit = GetParam();
  const Shape card = newRect(stage(), 100, 80).at(exit.rest);
  easyGoOutScreen(card, {.plusMinusAngle = exit.plusMinusAngle});
  wait(400ms);
  EXPECT_EQ(card.position(), exit.out);
  EXPECT_FALSE(card.isVisible());
}

// The second and third rows rest at the same spot and stand on both sides of a boundary: 315
// leaves by the left, 316 by the top. The last two go past 360 and have to wrap.
INSTANTIATE_TEST_SUITE_P(
    Moves, ScreenExits,
    ::testing::Values(Exit{{480, 320}, 0, {480 + 480 + 100, 320}},      // At the centre: direction 0, the right.
                      Exit{{380, 220}, 0, {480 - 480 - 100, 220}},      // Up and left alike: 315, the left.
                      Exit{{380, 220}, 1, {380, 320 - 320 - 80}},       // One more degree: the top.
                      Exit{{800, 320}, 300, {800, 320 - 320 - 80}},     // 390 is 30: the top.
                      Exit{{480, 500}, 300, {480 + 480 + 100, 500}}));  // 480 is 120: the right.

TEST_F(Bursts, ASecondEntryReusesTheStoredWayIn) {
  const Shape card = newRect(stage(), 100, 80).at(480, 320);
  easyGoInScreen(card);
  wait(400ms);
  // The first entry has ended by now. The turn of 180 must have no effect: one frame in, the card
  // is still beyond 900, on the right.
  easyGoInScreen(card, {.plusMinusAngle = 180});
  frames(1);
  EXPECT_GT(card.x(), 900);
}

TEST_F(Bursts, AnEntryReportsItsEndAndAnExitItsStart) {
  const Shape card = newRect(stage(), 100, 80).at(480, 320);
  int entered = 0, leaving = 0;
  easyGoInScreen(card, {.onComplete = [&] { ++entered; }});
  wait(200ms);
  EXPECT_EQ(entered, 0);
  wait(200ms);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(card.position(), (Vec2{480, 320}));
  // The delay holds back the start callback as well: nothing at 50 ms, one call by 150 ms.
  easyGoOutScreen(card, {.delay = 100ms, .onStart = [&] { ++leaving; }});
  wait(50ms);
  EXPECT_EQ(leaving, 0);
  wait(100ms);
  EXPECT_EQ(leaving, 1);
}

}  // namespace
}  // namespace qox

namespace qox {
namespace {

using TouchBursts = EffectsTest;

TEST_F(TouchBursts, JetsShareThePiecesEvenly) {
  const Group jets = touch_effect_3(stage(), {.amount = 36, .severalSpray = 4});
  ASSERT_EQ(jets.numChildren(), 4);
  for (const Object& jet : jets.children()) EXPECT_EQ(asGroup(jet).numChildren(), 9);
  wait(1s);
  EXPECT_FALSE(jets);
}

TEST_F(TouchBursts, LayeredRingsReportEachLayerApart) {
  std::vector<int> ends;
  // The callback reads this variable when it fires, so the loop below has to count in it and not
  // in one of its own. At 60 frames a second 300 ms are 18 frames, give or take one for rounding.
  int frame = 0;
  const Group rings = touch_effect_5(stage(), {.onComplete = [&] { ends.push_back(frame); }});
  for (; frame < 120; ++frame) engine.step();
  ASSERT_EQ(ends.size(), 3u);
  EXPECT_NEAR(ends[1] - ends[0], 18, 1);  // 300 ms apart.
  EXPECT_NEAR(ends[2] - ends[1], 18, 1);
  EXPECT_FALSE(rings);
}

TEST_F(TouchBursts, OneRingIsAsLongAsAsked) {
  const Group ring = touch_effect_2(stage(), {.severalLayers = 1});
  EXPECT_EQ(ring.numChildren(), 1);
}

}  // namespace
}  // namespace qox
