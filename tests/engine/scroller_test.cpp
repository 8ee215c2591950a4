/*
 * Checks a scrolling window by feeding it fingers, wheel turns and direct calls, then reading its
 * content position and the events it reported. Positions are offsets of the content, so they run
 * from 0 at the start to 200 - 1000 = -800 at the far end of the column, and moving towards the
 * end makes them smaller. The fixture builds the window and collects touch phases and reached
 * limits in two vectors, which the tests clear when the set-up may have written to them. Two kinds
 * of drag separate a fling from a plain pull.
 */
#include "engine/widgets/scroll_view.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine_fixture.hpp"

namespace engine {
namespace {

// A window of 400 by 200 with its top left corner at (280, 220), on a column 1000 high.
class ScrollerTest : public EngineTest {
 protected:
  // Size and both callbacks are overwritten whatever the caller passes, so options serve for
  // friction, bounce and axes. Each call also points column at the newest view's content, and a
  // test that makes several views removes the old one first.
  Ref<Scroller> makeView(ScrollerOptions options = {}) {
    options.size = {400, 200};
    options.onTouch = [this](const TouchEvent& touch) { phases.push_back(touch.phase); };
    options.onLimit = [this](Direction direction) { limits.push_back(direction); };
    auto view = make<Scroller>(stage(), std::move(options)).at(480, 320);
    // Shapes are placed by their centre, so (200, 500) puts the column's top left corner at the
    // content's origin.
    column = newRect(view->content(), 400, 1000).at(200, 500);
    return view;
  }
  void moveTo(const Ref<Scroller>& view, Vec2 position) {
    view->scrollToPosition(position, 0ms);
    frames(2);
  }
  // Down at `from`, `steps` moves a frame apart to `to`, and up there at once: a fling.
  void drag(Vec2 from, Vec2 to, int steps = 10) {
    touch(TouchPhase::Began, from);
    for (int i = 1; i <= steps; ++i) {
      engine.step();
      // The cast keeps the division from being done in integers, which would leave every move but
      // the last at `from`. With ten steps from y 400 to 300, the finger moves 10 a frame.
      touch(TouchPhase::Moved, mix(from, to, static_cast<double>(i) / steps));
    }
    touch(TouchPhase::Ended, to);
  }
  // A drag that comes to rest before the finger lifts, so nothing is flung.
  void dragAndHold(Vec2 from, Vec2 to) {
    engine.touch(TouchPhase::Began, from);
    engine.touch(TouchPhase::Moved, to);
    frames(3);
    engine.touch(TouchPhase::Ended, to);
  }

  Shape column;
  std::vector<TouchPhase> phases;
  std::vector<Direction> limits;
};

TEST_F(ScrollerTest, ContentStartsAtTheTopLeftCorner) {
  const auto view = makeView();
  // Centred at (50, 25), the 100 by 50 shape begins at the content's origin, so its bounds on the
  // stage begin at the window's corner, (280, 220).
  const Shape corner = newRect(view->content(), 100, 50).at(50, 25);
  EXPECT_EQ(view->contentPosition(), (Vec2{0, 0}));
  EXPECT_EQ(corner.contentBounds(), (Bounds{280, 220, 380, 270}));
}

TEST_F(ScrollerTest, TheContentFollowsTheFingerOnlyAlongTheAxesThatScroll) {
  // The finger travels (-80, -100) in all. The horizontal part is dropped and the vertical part is
  // followed one to one.
  const auto view = makeView({.scrollsHorizontally = false});
  engine.touch(TouchPhase::Began, {480, 400});
  engine.touch(TouchPhase::Moved, {430, 340});
  engine.touch(TouchPhase::Moved, {400, 300});
  EXPECT_EQ(view->contentPosition(), (Vec2{0, -100}));
}

TEST_F(ScrollerTest, AFlungContentCoastsSlowerAndSlowerAndRests) {
  const auto view = makeView();
  drag({480, 400}, {480, 300});
  frames(1);
  const double atRelease = view->contentPosition().y;
  // Infinity lets the first step pass the comparison. From then on each step must be smaller than
  // the one before, yet above zero for twenty frames.
  double lastStep = INFINITY;
  for (int i = 0; i < 20; ++i) {
    const double before = view->contentPosition().y;
    frames(1);
    const double step = before - view->contentPosition().y;
    EXPECT_GT(step, 0);
    EXPECT_LT(step, lastStep);
    lastStep = step;
  }
  // About ten seconds, enough to come to rest. The comparison after one more frame is exact, so a
  // creeping remainder would fail it.
  frames(600);
  const double rest = view->contentPosition().y;
  frames(1);
  EXPECT_EQ(view->contentPosition().y, rest);
  EXPECT_LT(rest, atRelease - 100);
}

TEST_F(ScrollerTest, MoreFrictionFlingsLessFar) {
  // The friction value is what is kept of the speed rather than what is lost: nearer 1 coasts
  // farther. Farther means more negative, hence the LT at the end.
  const auto slippery = makeView({.friction = 0.98});
  drag({480, 400}, {480, 300});
  frames(600);
  const double far = slippery->contentPosition().y;
  // Removed so that the second drag moves just the second view, which sits in the same place.
  slippery.remove();
  const auto sticky = makeView({.friction = 0.9});
  drag({480, 400}, {480, 300});
  frames(600);
  EXPECT_LT(far, sticky->contentPosition().y);
}

TEST_F(ScrollerTest, ContentPulledPastAnEndBouncesBackToIt) {
  // The two resting ends. From 0 the finger pulls the content down by 100, from -800 up by 100, so
  // both pulls leave the allowed range.
  for (const double from : {0.0, -800.0}) {
    const auto view = makeView();
    moveTo(view, {0, from});
    dragAndHold({480, 320}, {480, from == 0 ? 420.0 : 220.0});
    // Three held frames and the lift have not yet brought it back, so the content really was past
    // its end. Two seconds later it must be on the end exactly.
    EXPECT_NE(view->contentPosition().y, from);
    frames(120);
    EXPECT_EQ(view->contentPosition().y, from);
    view.remove();
  }
}

TEST_F(ScrollerTest, WithoutBounceTheContentStopsAtItsEnds) {
  const auto view = makeView({.isBounceEnabled = false});
  dragAndHold({480, 320}, {480, 420});
  EXPECT_EQ(view->contentPosition().y, 0);
  // Two moves of 90 each give a speed that would carry the content past -800 if nothing stopped
  // it.
  drag({480, 400}, {480, 220}, 2);  // A hard fling towards the far end.
  frames(600);
  EXPECT_EQ(view->contentPosition().y, -800);
}

// One row of the table below: where the content starts, the finger's path, whether it ends in a
// fling, and the directions expected, empty when no end is reached. The name becomes part of the
// test's name, so it has to be unique and made of letters, digits or underscores.
struct LimitCase {
  const char* name;
  Vec2 start;
  Vec2 from, to;
  bool isFlung;
  std::vector<Direction> reported;
};

class ScrollerLimitTest : public ScrollerTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(ScrollerLimitTest, ReportsTheWayTheContentWasGoingOnceItReachesAnEnd) {
  const LimitCase& limit = GetParam();
  const auto view = makeView();
  // Makes the content 1200 wide, so the horizontal range is 400 - 1200 = -800 to 0 and the Left
  // and Right rows have ends to reach.
  newRect(view->content(), 1200, 10).at(600, 5);  // Wider than the view, too.
  moveTo(view, limit.start);
  // Placing the content at its start may itself touch an end, and that must not count.
  limits.clear();
  if (limit.isFlung) {
    drag(limit.from, limit.to, 2);
  } else {
    dragAndHold(limit.from, limit.to);
  }
  // Five seconds cover the coasting and the bounce back. The vectors are compared whole, so a
  // second report on the way back would fail.
  frames(300);
  EXPECT_EQ(limits, limit.reported);
}

// Directions name the content's movement, not the end. Bottom starts at -790 and is pulled up by
// 50 to -840, past -800, so it reports Up; Middle goes from -400 to -450 and reports nothing. In
// the last row the drag takes -700 to -800 and the fling pushes on, with one report for the whole
// trip.
INSTANTIATE_TEST_SUITE_P(
    Ends, ScrollerLimitTest,
    testing::Values(LimitCase{"Top", {0, 0}, {480, 300}, {480, 350}, false, {Direction::Down}},
                    LimitCase{"Bottom", {0, -790}, {480, 300}, {480, 250}, false, {Direction::Up}},
                    LimitCase{"Middle", {0, -400}, {480, 300}, {480, 250}, false, {}},
                    LimitCase{"Left", {0, -400}, {480, 300}, {530, 300}, false, {Direction::Right}},
                    LimitCase{"Right", {-790, -400}, {480, 300}, {430, 300}, false, {Direction::Left}},
                    LimitCase{"FlungToTheBottomAndBack", {0, -700}, {480, 400}, {480, 300}, true, {Direction::Up}}),
    [](const auto& info) { return std::string(info.param.name); });

// A notch moves the content 40 along its vertical axis, stops at the far end and reports it; a turn outside the
// window, or over something that swallows touches, moves nothing.
TEST_F(ScrollerTest, TheWheelScrollsToTheEndOnlyOverTheWindow) {
  const auto view = makeView();
  engine.wheel({480, 320}, 2);
  EXPECT_EQ(view->contentPosition(), (Vec2{0, -80}));
  // From -80, five notches back would give 120, but the content stops at 0.
  engine.wheel({480, 320}, -5);
  EXPECT_EQ(view->contentPosition(), (Vec2{0, 0})) << "never past the start";
  // The column itself reaches down to y 1220 here. The window ends at 420, and that is what
  // decides.
  engine.wheel({480, 520}, 3);
  EXPECT_EQ(view->contentPosition().y, 0) << "below the window";
  const Shape cover = newRect(stage(), 100, 100).at(480, 320);
  cover.swallowTouches();
  engine.wheel({480, 320}, 3);
  EXPECT_EQ(view->contentPosition().y, 0) << "under a cover";
  cover.remove();
  // The turn against the start may have reported a limit, so the list is emptied before the far
  // end is tried.
  limits.clear();
  engine.wheel({480, 320}, 100);
  EXPECT_EQ(view->contentPosition().y, -800);
  EXPECT_EQ(limits, std::vector{Direction::Up});
}

TEST_F(ScrollerTest, ClipsDrawingAndTouchesToItsWindow) {
  const auto view = makeView();
  int touches = 0;
  column.onTouch([&touches](const TouchEvent&) { return ++touches, kConsume; });
  tap({480, 520});  // On the column, below the window.
  EXPECT_EQ(touches, 0);
  tap({480, 400});
  // A tap is a beginning and an ending, and the listener hears both.
  EXPECT_EQ(touches, 2);

  const platform::DrawList& list = engine.drawList();
  // The column is found among the drawn items by its height of 1000, which no other shape here
  // has.
  const auto drawn = std::ranges::find(list.items, 1000.0, &platform::DrawItem::height);
  ASSERT_NE(drawn, list.items.end());
  // A negative index stands for an unclipped item. It must be ruled out before the cast, which
  // would turn it into a huge unsigned index.
  ASSERT_GE(drawn->clip, 0);
  const platform::Area clip = list.clips[static_cast<std::size_t>(drawn->clip)];
  EXPECT_EQ((Bounds{clip.xMin, clip.yMin, clip.xMax, clip.yMax}), (Bounds{280, 220, 680, 420}));
}

TEST_F(ScrollerTest, AChildHearsTheTouchFirstAndStopsTheScrollByConsumingItsBeginning) {
  for (const bool consumes : {true, false}) {
    const auto view = makeView();
    phases.clear();
    // Optional, so that a listener that never ran fails the comparison with 0 instead of passing
    // as "nothing heard yet".
    std::optional<std::size_t> viewHadHeard;
    column.onTouch([&](const TouchEvent& touch) {
      if (touch.began()) viewHadHeard = phases.size();
      // Only the beginning is ever consumed. The later phases are passed on in both rounds, so
      // what keeps the view still in the first is having missed the beginning.
      return touch.began() && consumes;
    });
    engine.touch(TouchPhase::Began, {480, 400});
    engine.touch(TouchPhase::Moved, {480, 300});
    engine.touch(TouchPhase::Ended, {480, 300});
    EXPECT_EQ(viewHadHeard, 0u);
    if (consumes) {
      EXPECT_EQ(view->contentPosition().y, 0);
      EXPECT_TRUE(phases.empty());
    } else {
      EXPECT_EQ(view->contentPosition().y, -100);
      EXPECT_EQ(phases, (std::vector{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    }
    view.remove();
  }
}

TEST_F(ScrollerTest, AFingerWhoseBeginningItDidNotSeeIsNotReported) {
  const auto view = makeView();
  // The finger comes down left of the window, whose edge is at x 280, and then slides in. Passing
  // the touch on shows that the view stays quiet by its own rule and not because the touch was
  // consumed.
  newRect(stage(), 100, 100).at(100, 320).onTouch([](const TouchEvent&) { return kPassOn; });
  engine.touch(TouchPhase::Began, {100, 320});
  engine.touch(TouchPhase::Moved, {480, 320});
  engine.touch(TouchPhase::Ended, {480, 300});
  EXPECT_TRUE(phases.empty());
  EXPECT_EQ(view->contentPosition(), (Vec2{0, 0}));
}

TEST_F(ScrollerTest, ACancelledTouchIsReportedAndLeavesNothingBehind) {
  const auto view = makeView();
  engine.touch(TouchPhase::Began, {480, 400});
  engine.touch(TouchPhase::Moved, {480, 300});
  engine.touch(TouchPhase::Cancelled, {480, 300});
  EXPECT_EQ(phases, (std::vector{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled}));
  frames(60);
  EXPECT_EQ(view->contentPosition().y, -100);  // Not flung.

  phases.clear();
  // The new drag starts from -100 and adds -50. Anything left of the cancelled finger would shift
  // that sum or spoil the first phase.
  dragAndHold({480, 400}, {480, 350});
  EXPECT_EQ(phases.front(), TouchPhase::Began);
  EXPECT_EQ(view->contentPosition().y, -150);
}

TEST_F(ScrollerTest, ScrollingToAPositionDoesNotClamp) {
  const auto view = makeView();
  int completions = 0;
  // Both coordinates lie outside what a finger could leave at rest: the column is as wide as the
  // window, and 300 is past the start. Thirty frames outlast the 200ms, so springing back would
  // show.
  view->scrollToPosition({-50, 300}, 200ms, [&completions] { ++completions; });
  frames(30);
  EXPECT_EQ(view->contentPosition(), (Vec2{-50, 300}));
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
