/*
 * Checks where a release of the back key goes: as a touch to the button published in
 * gCurrentBackBtn, or, when there is no usable button, to an alert that asks about leaving the
 * app. The result of key() tells whether the app consumed the key.
 */
#include "app/app_fixture.hpp"
#include "engine/widgets/alert.hpp"
#include "qox/globals/var.hpp"

namespace app {
namespace {

using BackKeyTest = AppTest;
using engine::KeyPhase;

TEST_F(BackKeyTest, WithNoButtonEachReleaseAsksToExitAndOnlyOkQuits) {
  start();
  EXPECT_FALSE(key(KeyPhase::Down, "back")) << "a press is never consumed";
  EXPECT_EQ(openAlert(), nullptr);

  EXPECT_TRUE(key(KeyPhase::Up, "back"));
  ASSERT_NE(openAlert(), nullptr);
  EXPECT_EQ(openAlert()->message, "Exit App?");
  EXPECT_TRUE(answerAlert("NO"));
  frames(1);
  EXPECT_FALSE(fake.device.quitAsked);

  // The key named b counts as back too, and the earlier NO does not stop the question from being
  // asked again.
  EXPECT_TRUE(key(KeyPhase::Up, "b"));
  ASSERT_NE(openAlert(), nullptr);
  EXPECT_TRUE(answerAlert("OK"));
  frames(1);
  EXPECT_TRUE(fake.device.quitAsked);
}

TEST_F(BackKeyTest, EveryOtherKeyIsLeftToOtherListeners) {
  start();
  EXPECT_FALSE(key(KeyPhase::Up, "a"));
  EXPECT_FALSE(key(KeyPhase::Down, "a"));
  EXPECT_EQ(openAlert(), nullptr);
}

TEST_F(BackKeyTest, APublishedButtonIsPressedAndReleasedWithoutAPosition) {
  start();
  const Shape button = newRect(stage(), 80, 80);
  std::vector<TouchPhase> phases;
  button.onTouch([&](const TouchEvent& touch) {
    EXPECT_EQ(touch.target, button);
    // A key has no place on the screen, so a listener must check hasPosition before it uses one.
    EXPECT_FALSE(touch.hasPosition);
    phases.push_back(touch.phase);
    return kConsume;
  });
  gCurrentBackBtn = button;
  EXPECT_TRUE(key(KeyPhase::Up, "back"));
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
  EXPECT_EQ(openAlert(), nullptr);
}

TEST_F(BackKeyTest, AButtonWithoutAListenerOrGoneCountsAsNone) {
  start();
  const Shape button = newRect(stage(), 80, 80);
  gCurrentBackBtn = button;
  key(KeyPhase::Up, "back");
  ASSERT_NE(openAlert(), nullptr);
  answerAlert("NO");

  button.onTouch([](const TouchEvent&) { return kConsume; });
  // The global still refers to the removed button, so the key handler has to notice that it has
  // gone, listener or not.
  button.remove();
  frames(1);
  key(KeyPhase::Up, "back");
  EXPECT_NE(openAlert(), nullptr);
}

TEST_F(BackKeyTest, OnIosTheKeyIsNotListenedTo) {
  // Set before start(), which hands the fake device to the app.
  fake.device.kind = platform::System::Ios;
  start();
  EXPECT_FALSE(key(KeyPhase::Up, "back"));
  EXPECT_EQ(openAlert(), nullptr);
}

}  // namespace
}  // namespace app
