/*
 * Drives the slide-to-go-back button with simulated touches and checks when it acts, what it shows
 * while held and where it ends up. A press calls fun_touchBegan and brings up the target, the
 * arrows and the hint; dragging onto the target calls fun_exe, and letting go sends the button
 * home. The fixture builds one button and counts both callbacks. The back key reaches the same
 * listener without a position, which must not confirm the slide.
 */
#include "qox/interfaces/share_interface_api/back_button.hpp"
#include "qox/kit/kit_fixture.hpp"

namespace qox {
namespace {

class BackButtonTest : public KitTest {
 protected:
  BackButtonTest() {
    button = sia_make_btn_back_2({.fun_touchBegan = [this](const TouchEvent&) { ++began; },
                                  .fun_exe =
                                      [this](const TouchEvent& touch) {
                                        ++exe;
                                        // Checked inside the callback, so every confirmation in
                                        // these tests must come from a touch that has moved.
                                        EXPECT_TRUE(touch.moved());
                                      }});
    // Read before any drag, as the place the button has to return to.
    home = button.position();
  }
  // What the back key does with the published button: a press and a release with no place.
  void backKey() const {
    // One event serves for both calls, with its phase changed in between. Without a position there
    // is no distance to measure, so the slide cannot reach its target.
    TouchEvent press{.phase = TouchPhase::Began, .target = button, .hasPosition = false};
    button.callFirstTouchListener(press);
    press.phase = TouchPhase::Ended;
    button.callFirstTouchListener(press);
  }

  BackButton button;
  Vec2 home;
  int began = 0;
  int exe = 0;
};

TEST_F(BackButtonTest, DraggedOntoTheTargetItGoesBackOnceAndGlidesHome) {
  engine.touch(TouchPhase::Began, home);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(shownPictures("btn_218.png").size(), 1u);
  EXPECT_EQ(shownPictures("arrow_2.png").size(), 6u);
  // The last step lands past the centre by up to 40 units. Several moves may lie on the target,
  // and exe must still rise just once.
  for (double x = home.x; x <= centerX + 40; x += 40) engine.touch(TouchPhase::Moved, {x, home.y});
  EXPECT_EQ(exe, 1);
  // The target and arrows go at the confirmation, while the finger is still down.
  EXPECT_TRUE(shownPictures("btn_218.png").empty());
  EXPECT_TRUE(shownPictures("arrow_2.png").empty());
  engine.touch(TouchPhase::Ended, {centerX, home.y});
  wait(400ms);
  EXPECT_EQ(exe, 1);
  EXPECT_EQ(button.position(), home);
}

TEST_F(BackButtonTest, LetGoShortOfTheTargetItReturnsAndDoesNothing) {
  engine.touch(TouchPhase::Began, home);
  engine.touch(TouchPhase::Moved, {home.x + 120, home.y});
  EXPECT_DOUBLE_EQ(button.x(), home.x + 120);
  engine.touch(TouchPhase::Ended, {home.x + 120, home.y});
  EXPECT_TRUE(shownPictures("btn_218.png").empty());
  // The helpers vanish at the release, but the button needs this time to glide back.
  wait(310ms);
  EXPECT_EQ(button.position(), home);
  EXPECT_EQ(exe, 0);
}

TEST_F(BackButtonTest, PressingAgainShowsOnlyOneTargetRowAndHint) {
  // Two full presses come before the one that is checked, so pictures left behind by either would
  // raise the counts below.
  for (int press = 0; press < 2; ++press) {
    engine.touch(TouchPhase::Began, home);
    wait(300ms);
    engine.touch(TouchPhase::Ended, home);
  }
  engine.touch(TouchPhase::Began, home);
  EXPECT_EQ(shownPictures("btn_218.png").size(), 1u);
  EXPECT_EQ(shownPictures("arrow_2.png").size(), 6u);
  EXPECT_EQ(shownPictures("finger_4.png").size(), 1u);
  // Above every layer of the screen: on the stage, not in the button.
  EXPECT_EQ(picture("btn_218.png").parent(), stage());
}

TEST_F(BackButtonTest, TheBackKeyPressesButNeverConfirmsTheSlide) {
  backKey();
  EXPECT_EQ(began, 1);
  EXPECT_EQ(exe, 0);
  EXPECT_EQ(button.position(), home);
  EXPECT_TRUE(shownPictures("btn_218.png").empty());
}

TEST_F(BackButtonTest, ThePlainButtonIsTheScreensToActOn) {
  const BackButton plain = sia_make_btn_back({.x = 300, .y = 200});
  // The plain form comes without a listener, so the screen that makes it has to add its own.
  EXPECT_FALSE(plain.hasTouchListener());
  EXPECT_EQ(plain.position(), (Vec2{300, 200}));
  EXPECT_DOUBLE_EQ(plain.bg_.xScale(), 0.5);
  EXPECT_EQ(sia_make_btn_back().position(), (Vec2{screenLeft + 99, screenTop + 66}));
}

}  // namespace
}  // namespace qox
