/*
 * Exercises small screen pieces on their own: the finger guide, language boxes, logo, landscape,
 * tile button, touch effect and progress bar. Timed behaviour is checked by letting the test clock
 * run with wait, and layout by reading positions and scales off the built objects. Many expected
 * numbers follow from the 100 by 100 pictures that the fixture sets up.
 */
#include "qox/interfaces/share_interface_api/finger_guide.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "qox/interfaces/share_interface_api/language_chooser.hpp"
#include "qox/interfaces/share_interface_api/logo.hpp"
#include "qox/interfaces/share_interface_api/tile_button.hpp"
#include "qox/interfaces/share_interface_api/touch_setters.hpp"
#include "qox/interfaces/share_interface_api/widget_progress_view.hpp"
#include "qox/kit/kit_fixture.hpp"

namespace qox {
namespace {

class SmallBuildersTest : public KitTest {
 protected:
  // The size matters: the landscape tests work out their widths from 100, so 2.1 times gives 210.
  SmallBuildersTest() {
    for (const char* name : {"finger_2.png", "bg_sorvanta.png", "bg_star_sky.png", "tile.png", "snowflake_8.png",
                             "star_2.png", "star_5.png"}) {
      picture(name, {100, 100});
    }
  }
};

// With a single point there is nowhere to move, yet the run must still end, hide the guide and its
// circle, and leave no tween behind.
TEST_F(SmallBuildersTest, ADemonstrationOverOnePointPressesReleasesAndEnds) {
  const auto guide = sia_fingerGuide();
  sia_playFingerGuide(guide, {{300, 300}});
  EXPECT_EQ(guide.position(), (Vec2{300, 300}));
  EXPECT_TRUE(guide->circle().isVisible());
  wait(3s);
  EXPECT_FALSE(guide.isVisible());
  EXPECT_FALSE(guide->circle().isVisible());
  EXPECT_EQ(engine.tweenCount(), 0);
}

TEST_F(SmallBuildersTest, ASecondDemonstrationStartsOverFromItsOwnFirstPoint) {
  const auto guide = sia_fingerGuide();
  sia_playFingerGuide(guide, {{100, 100}, {500, 100}});
  wait(1200ms);
  // Played again without stopping the first run. The guide must jump to (200, 400) at once, and no
  // tween of the earlier path may be left at the end.
  sia_playFingerGuide(guide, {{200, 400}, {200, 100}});
  EXPECT_EQ(guide.position(), (Vec2{200, 400}));
  wait(4s);
  EXPECT_FALSE(guide.isVisible());
  EXPECT_EQ(engine.tweenCount(), 0);
}

// The moves come 50 ms apart, so steps 0, 4 and 8 lie 200 ms from one another and the pointer may
// turn at steps 4 and 8. The angle is taken from the point of the last turn, and 0 points up:
// right is 90, and 40 across with 40 down adds 45.
TEST_F(SmallBuildersTest, ThePointerTurnsAtMostEvery200Ms) {
  const auto guide = sia_fingerGuide();
  std::vector<double> turns;
  for (int step = 0; step < 9; ++step) {
    // The path runs level for steps 0 to 4, then goes down by 10 for each 10 to the right.
    guide->fun_moved({100.0 + 10 * step, 100.0 + (step >= 4 ? 10 * (step - 4) : 0)});
    turns.push_back(guide->triangle().rotation());
    wait(50ms);
  }
  EXPECT_TRUE(guide->triangle().isVisible());
  EXPECT_EQ(turns[0], 0);  // The first shows it unturned.
  EXPECT_EQ(turns[1], 0);
  EXPECT_NEAR(turns[4], 90, 1e-9);       // From (100,100) to (140,100): to the right.
  EXPECT_NEAR(turns[8], 90 + 45, 1e-9);  // Then from (140,100) down and right to (180,140).
}

TEST_F(SmallBuildersTest, ARemovedGuideStopsPressingAndHearsNoMore) {
  const auto guide = sia_fingerGuide();
  int presses = 0;
  guide->fun_continuousBegan({.onComplete = [&] { ++presses; }});
  wait(3500ms);
  EXPECT_GE(presses, 1);
  guide->fun_removeSelf();
  // Read after the removal, so a single further press in the next two seconds would show.
  const int before = presses;
  wait(2s);
  EXPECT_EQ(presses, before);
  EXPECT_FALSE(guide);
}

// The chosen box has its outline in _Y_ and the others in _S_. Tapping the box that is already
// chosen still runs its callback, hence two calls for two taps.
TEST_F(SmallBuildersTest, TheLanguageBoxesShowOneChoiceAndCallOnEveryTap) {
  int cn = 0;
  const auto chooser = sia_make_language_checkBox({.defaultIndex = 2, .pixelSize = 72, .touchCn = [&] { ++cn; }});
  EXPECT_EQ(chooser->box(2).rect_.strokeColor(), _Y_);
  EXPECT_EQ(chooser->box(1).rect_.strokeColor(), _S_);
  EXPECT_EQ(chooser->box(3).text_.fillColor(), _S_);
  // Boxes stand 1.1 times their size apart: 72 gives 79.2.
  EXPECT_NEAR(chooser->box(2).group.x() - chooser->box(1).group.x(), 79.2, 1e-9);
  tap(text("简"));
  tap(text("简"));
  EXPECT_EQ(cn, 2);
  tap(text("繁"));
  EXPECT_EQ(chooser->box(3).rect_.strokeColor(), _Y_);
  EXPECT_EQ(chooser->box(2).rect_.strokeColor(), _S_);
  // A language without a box falls back to the first.
  EXPECT_EQ(languageBox("fr"), 1);
}

// Only the vertical anchor differs, 0 for hanging and 1 for standing; turn and colour must match
// heart by heart.
TEST_F(SmallBuildersTest, TheLogoStylesDifferOnlyInWhereTheHeartsHang) {
  const LogoIcon hanging = sia_show_logo_icon(), standing = sia_show_logo_icon({.style = 1});
  ASSERT_EQ(hanging.t_child.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(hanging.t_child[i].anchor().y, 0);
    EXPECT_EQ(standing.t_child[i].anchor().y, 1);
    EXPECT_EQ(hanging.t_child[i].rotation(), standing.t_child[i].rotation());
    EXPECT_EQ(hanging.t_child[i].fillColor(), standing.t_child[i].fillColor());
  }
  EXPECT_EQ(sia_show_logo_words().t_g_letter.size(), 8u);
}

TEST_F(SmallBuildersTest, ALandscapeMirrorsEveryOtherCopy) {
  const LandscapeBackground landscape = sia_make_landscapeBg({.xScale = 2.1, .cloneLength = 2});
  // Two copies on each side of the middle one make five.
  ASSERT_EQ(landscape.pictures.size(), 5u);
  // The order in which the pictures are built: the middle, then left and right in pairs moving
  // outwards.
  const std::vector<double> offsets = {0, -1, 1, -2, 2};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(landscape.pictures[i].x(), offsets[i] * 210, 1e-9);
    // Odd places are mirrored by a negative xScale, so that neighbours meet along the same edge of
    // the picture. In C++ -1 % 2 is -1, which still counts as odd here.
    EXPECT_EQ(landscape.pictures[i].xScale(), static_cast<int>(offsets[i]) % 2 == 0 ? 2.1 : -2.1);
  }
}

TEST_F(SmallBuildersTest, ADraggedLandscapeStepsThirtyAtATimeAndStaysInsideItsEdges) {
  const Group layer = newGroup(stage());
  const LandscapeBackground landscape = sia_make_landscapeBg({.xScale = 4});  // 1200 wide: 120 each way.
  layer.insert(static_cast<Group>(landscape)).setPosition(centerX, centerY);
  sia_make_scrollLandscapeBg({.g_scroll = layer, .g_landscape = landscape});
  engine.touch(TouchPhase::Began, {400, 300});
  // The finger has gone 20, short of the 30 that a step needs, so the landscape stays.
  engine.touch(TouchPhase::Moved, {420, 300});
  EXPECT_EQ(landscape.x(), centerX);
  // These six moves all lie more than 30 from where the finger came down. Six steps of thirty
  // would make 180, but the edge holds the landscape at 120.
  for (int move = 1; move <= 6; ++move) engine.touch(TouchPhase::Moved, {430.0 + move, 300});
  EXPECT_EQ(landscape.x(), centerX + 120);
  engine.touch(TouchPhase::Ended, {436, 300});
}

TEST_F(SmallBuildersTest, ATileNeedsItsPictureAndSetsItsTitleOnItsEdge) {
  // Without its picture no tile is made, and the handle comes back empty.
  EXPECT_FALSE(sia_make_btnStyle_1({.imgPathName = "missing.png"}));
  const auto tile = sia_make_btnStyle_1({.imgPathName = std::string(qoxImgPath) + "tile.png",
                                         .w = 300,
                                         .h = 200,
                                         .title = "Go",
                                         .titlePoint = TitlePlace::Bottom});
  ASSERT_TRUE(tile);
  const Group title = asGroup(tile->child(2));
  // Positions count from the tile's centre, so the bottom edge of a tile 200 high is at 100, and
  // the title's lower edge must lie on it.
  EXPECT_NEAR(title.y() + title.child(0).height() / 2, 100, 1e-6);
}

TEST_F(SmallBuildersTest, ATouchLayerBurstsWhereTouchedAndLetsTheTouchOn) {
  int beneath = 0;
  newRect(stage(), actualW, actualH).at(centerX, centerY).onTouch([&](const TouchEvent&) {
    return ++beneath, kConsume;
  });
  const Group layer = sia_set_layerTouchEffect(newGroup(stage()));
  const int before = stage().numChildren();
  tapAt({200, 300});
  // The press and the lift both pass through the layer, although they make just one burst.
  EXPECT_EQ(beneath, 2);
  EXPECT_EQ(stage().numChildren(), before + 1);  // The burst, on the stage.
  // An empty group gives an empty result.
  EXPECT_FALSE(sia_set_layerTouchEffect({}));
  EXPECT_TRUE(layer);
}

TEST_F(SmallBuildersTest, TheWidgetBarStartsAtTheOriginAndPassesProgressThrough) {
  const auto bar = sia_make_widgetProgressView();
  EXPECT_NEAR(bar.contentBounds().xMin, 0, 1e-9);
  EXPECT_NEAR(bar.contentBounds().yMin, 0, 1e-9);
  // Progress beyond the full bar is held at 1.
  bar->setProgress(2);
  EXPECT_EQ(bar->getProgress(), 1);
}

}  // namespace
}  // namespace qox
