/*
 * Plays the effects that draw attention to an object or answer a press, and samples position,
 * scale or opacity at chosen moments of the movement. Much of it turns on the rest state: effects
 * move the object away from it and have to bring it back, even after an interruption. The last
 * test covers the two outlines behind a button and how they trade places.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/button_frame.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/effects_customShader/silhouette.hpp"
#include "qox/qox_fixture.hpp"

namespace qox {
namespace {

using Feedback = QoxTest;

TEST_F(Feedback, ShakeSwingsPastRestAndSettlesThere) {
  const Shape card = newRect(stage(), 50, 50).at(100, 200);
  int calls = 0;
  shake(card, [&] { ++calls; });
  std::vector<double> xs;
  for (int leg = 0; leg < 6; ++leg) {
    // A leg lasts 100 ms, so each sample falls on a turning point: 7 to the right of 100, then 14
    // to the left.
    wait(100ms);
    xs.push_back(card.x());
  }
  // The callback may come a frame after the last leg.
  frames(1);
  EXPECT_EQ(xs, (std::vector<double>{107, 86, 107, 86, 107, 100}));  // The last leg ends where the rest is set.
  EXPECT_EQ(card.x(), 100);
  EXPECT_EQ(calls, 1);
}

TEST_F(Feedback, ASecondShakeInterruptsTheFirstAndOnlyItsCallbackRuns) {
  const Shape card = newRect(stage(), 50, 50).at(100, 200);
  std::vector<int> calls;
  shake(card, [&] { calls.push_back(1); });
  // Interrupts the third leg, with the card away from 100. The second shake still has to end at
  // 100, not where it found the card.
  wait(250ms);
  shake(card, [&] { calls.push_back(2); });
  wait(650ms);
  EXPECT_EQ(calls, std::vector<int>{2});
  EXPECT_EQ(card.x(), 100);
}

TEST_F(Feedback, RestStaysWhereTheFirstEffectFoundIt) {
  const Shape card = newRect(stage(), 50, 50).at(100, 200);
  shake(card);
  wait(700ms);
  // This move does not become the new rest: the next effect takes the card back to 100.
  card.setX(300);
  shake2(card);
  wait(700ms);
  EXPECT_EQ(card.position(), (Vec2{100, 200}));
}

TEST_F(Feedback, ScalePopEndsAtTheRestScale) {
  const Shape card = newRect(stage(), 50, 50).scaled(0.5);
  effect_scale_1(card);
  wait(300ms);
  // The peak is 2 from a rest of 0.5, and the end has to be 0.5 again, not 1.
  EXPECT_NEAR(card.xScale(), 2, 1e-9);
  wait(400ms);
  EXPECT_EQ(card.scale(), (Vec2{0.5, 0.5}));
}

TEST_F(Feedback, PressDipsAndReturnsOnce) {
  const Shape button = newRect(stage(), 50, 50);
  int completed = 0;
  click_effect_2(button, {.onComplete = [&] { ++completed; }});
  wait(100ms);
  EXPECT_NEAR(button.xScale(), 0.8, 1e-9);
  wait(100ms);
  frames(1);
  EXPECT_EQ(button.xScale(), 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(engine.tweenCount(), 0);
}

TEST_F(Feedback, AnEndlessHintPulsesUntilItsTagIsCancelled) {
  const Shape button = newRect(stage(), 50, 50);
  int completed = 0;
  click_effect_1(button, {.tag = "eyeCare", .iterations = -1, .onComplete = [&] { ++completed; }});
  wait(2000ms);
  EXPECT_EQ(engine.tweenCount(), 1);
  // Cancelling is not completing: the tween goes, and the callback stays uncalled.
  tween::cancelTag("eyeCare");
  wait(500ms);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(engine.tweenCount(), 0);
}

TEST_F(Feedback, TheWideningShakeEndsExactlyAtRest) {
  const Shape leaf = newRect(stage(), 50, 50).at(100, 100);
  click_effect_shake_1(leaf);
  wait(100ms);
  // The swing to the left grows from 15 at 100 ms to 19.5 at 300 ms, 1.3 times as far.
  EXPECT_NEAR(leaf.x(), 85, 1e-9);
  wait(200ms);
  EXPECT_NEAR(leaf.x(), 100 - 19.5, 1e-9);
  wait(400ms);
  EXPECT_EQ(leaf.position(), (Vec2{100, 100}));
}

TEST_F(Feedback, FlashEndsFullyOpaque) {
  const Shape card = newRect(stage(), 50, 50).faded(0.5);
  // Three passes of 100 ms are over by 400 ms. The card began at 0.5, so this effect does not
  // restore the opacity it found.
  effect_flash_1(card, {.time = 100ms, .iterations = 3});
  wait(400ms);
  EXPECT_EQ(card.alpha(), 1);
}

TEST_F(Feedback, AButtonFrameLiesBehindTheButtonWhiteAtRestAndGoldWhileLit) {
  fake.graphics.images[std::string(imagesPath) + "saucer.png"] = {100, 60};
  struct Case {
    std::string frameImgName;
    Vec2 outline;  // Unscaled: the picture's, or else the button's own box.
  };
  // No picture is registered for the last name, so its outline comes from the 80 by 40 face: times
  // 1.06, that is 84.8 by 42.4.
  for (const Case& c : {Case{"saucer.png", {100, 60}}, Case{"", {80, 40}}, Case{"missing.png", {80, 40}}}) {
    const Group button = newGroup(stage()).at(300, 200);
    const Shape face = newRect(button, 80, 40);
    const ButtonFrame frame = setBtnFrame(button, c.frameImgName);
    ASSERT_EQ(button.numChildren(), 3) << c.frameImgName;
    // The face was the only child before; both outlines have to go in ahead of it, since later
    // children are drawn on top.
    EXPECT_EQ(button.child(0), frame.img_btnFrame_n);
    EXPECT_EQ(button.child(1), frame.img_btnFrame_h);
    EXPECT_EQ(button.child(2), face);
    EXPECT_EQ(frame.img_btnFrame_n.scaledSize(), c.outline * 1.06);
    EXPECT_EQ(frame.img_btnFrame_h.fillColor(), _GOLD_);
    EXPECT_TRUE(frame.img_btnFrame_n.isVisible() && !frame.img_btnFrame_h.isVisible());
    frame.fun_btnFrameVisible(true);
    EXPECT_TRUE(!frame.img_btnFrame_n.isVisible() && frame.img_btnFrame_h.isVisible());
    const auto& items = engine.drawList().items;  // The gold one drawn as a silhouette.
    EXPECT_EQ(std::ranges::count(items, kSilhouetteEffect, &platform::DrawItem::effect), 1);
    // The gold outline is still lit here; left on the stage, it would make the next round count
    // two silhouettes.
    button.remove();
  }
  EXPECT_FALSE(setBtnFrame(Group()).img_btnFrame_n);
}

}  // namespace
}  // namespace qox
