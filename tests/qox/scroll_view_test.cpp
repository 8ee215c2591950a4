/*
 * Builds scroll views on a simulated stage and plays touches on them to check layout, the line
 * between tap and drag, the remembered targets, and replacing the list. The fixture's makeView
 * hooks callbacks that record tapped children and count moves, drags and ends, and the tests
 * compare those records after each gesture. A gesture goes from Began through Moved to Ended or
 * Cancelled, and the view's target changes along the way. Tests that look at one gesture after
 * another first clear the shared records.
 */
#include "qox/display/mScrollView.hpp"

#include <gtest/gtest.h>

#include "display_fixture.hpp"
#include "qox/globals/rest_state.hpp"

namespace qox {
namespace {

// A 480 by 240 view at the content's centre, its top left corner at (240, 200), holding a row of three boxes 100, 60
// and 200 wide: their centres lie at (290, 320), (400, 320) and (560, 320) on the screen.
class ScrollViewTest : public DisplayTest {
 protected:
  // Fills in the recording callbacks over whatever the caller passed, so a test can choose layout
  // and children but not these four listeners.
  Ref<ScrollView> makeView(ScrollViewOptions options = {}) {
    // The callback reads view when a touch arrives, not when it is made, so it may be set up
    // before view is assigned below.
    options.fun_touchTarget = [this](const TouchEvent&) { taps.push_back(view->touchTarget()); };
    options.fun_movedSv = [this](const TouchEvent&) { ++moves; };
    options.fun_endedSv = [this](const TouchEvent&) { ++drags; };
    options.fun_ended = [this](const TouchEvent&) { ++ends; };
    // An unset list is replaced with the fixture's boxes, while an empty list given on purpose
    // stays empty.
    if (!options.t_children) options.t_children = boxes;
    view = mScrollView(options);
    return view;
  }

  // Base classes are built before members, so the stage already exists when these boxes are made
  // on it.
  std::vector<Object> boxes{newRect(stage(), 100, 100), newRect(stage(), 60, 100), newRect(stage(), 200, 100)};
  Ref<ScrollView> view;
  std::vector<Object> taps;
  // moves counts reports past the threshold, drags counts lifts that end as a drag, and ends
  // counts lifts of touches that began on the view, whether tap, drag or neither.
  int moves = 0, drags = 0, ends = 0;
};

constexpr Vec2 kFirst{290, 320};
constexpr Vec2 kSecond{400, 320};

TEST_F(ScrollViewTest, ARowPlacesEachChildAfterTheLastByHalfWidthsAndTheGap) {
  makeView();
  // Positions are centres within the content: 50 is half of 100, then 50 + 50 + 30 gap + 30 = 160,
  // then 160 + 30 + 30 + 100 = 320. The y of 120 is half the view's height.
  const double xs[] = {50, 160, 320};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i].position(), (Vec2{xs[i], 120}));
    EXPECT_EQ(boxes[i].parent(), view->content());
    // Item indexes start at 1, unlike the vector's.
    EXPECT_EQ(boxes[i].extra<ScrollItem>().index, static_cast<int>(i) + 1);
    // The laid out place is also kept as the rest state, so it can be told from where the box may
    // be moved later.
    EXPECT_EQ(boxes[i].extra<RestState>().iX, xs[i]);
    EXPECT_EQ(boxes[i].extra<RestState>().iY, 120);
  }
  EXPECT_EQ(view->t_children(), boxes);
}

TEST_F(ScrollViewTest, AColumnPlacesEachChildBelowTheLast) {
  // The same 30 gap now runs downwards: 50 + 50 + 30 + 50 = 180. The x of 240 is half the view's
  // width.
  makeView({.isOrientation = Orientation::Vertical});
  EXPECT_EQ(boxes[0].position(), (Vec2{240, 50}));
  EXPECT_EQ(boxes[1].position(), (Vec2{240, 180}));
  EXPECT_EQ(boxes[2].position(), (Vec2{240, 310}));
}

TEST_F(ScrollViewTest, ATouchIsATapUntilItGoesMoreThanThirtyOnEitherAxis) {
  // The moves are offsets from the first touch point. (25, 25) is about 35 away in a straight line
  // and still a tap, because neither axis passes 30; exactly 30 is a tap too.
  const struct {
    std::vector<Vec2> moves;
    bool isTap;
    bool isDrag;
  } cases[] = {
      {{{30, 0}}, true, false},           {{{0, -30}}, true, false},
      {{{25, 25}}, true, false},  // Each axis alone, not the straight line.
      {{{31, 0}}, false, true},           {{{0, 31}}, false, true},
      {{{40, 0}, {10, 0}}, false, false},  // Out and back: no tap, and no drag at its end.
  };
  for (const auto& each : cases) {
    makeView();
    taps.clear();
    moves = drags = ends = 0;
    std::vector<Vec2> through;
    // Adds to the starting point, not to the previous move, so {40, 0} then {10, 0} means going
    // out and coming back.
    for (const Vec2 move : each.moves) through.push_back(kFirst + move);
    touch(TouchPhase::Began, kFirst);
    for (const Vec2 point : through) touch(TouchPhase::Moved, point);
    touch(TouchPhase::Ended, through.back());
    EXPECT_EQ(taps, each.isTap ? std::vector<Object>{boxes[0]} : std::vector<Object>{}) << through.back().x;
    EXPECT_EQ(drags, each.isDrag ? 1 : 0) << through.back().x;
    EXPECT_EQ(ends, 1);
    // The boxes are children of the view's content and go with it, so the next case needs fresh
    // ones.
    view.remove();
    boxes = {newRect(stage(), 100, 100), newRect(stage(), 60, 100), newRect(stage(), 200, 100)};
  }
}

TEST_F(ScrollViewTest, EveryMoveBeyondTheThresholdReportsAndClearsTheTarget) {
  makeView();
  touch(TouchPhase::Began, kFirst);
  EXPECT_EQ(view->touchTarget(), boxes[0]);
  EXPECT_TRUE(view->isTouchChildren());
  touch(TouchPhase::Moved, kFirst + Vec2{40, 0});
  // The distance is measured from where the finger came down: this step is just 10 long but lies
  // 50 from the start, so it reports as well.
  touch(TouchPhase::Moved, kFirst + Vec2{50, 0});
  EXPECT_EQ(moves, 2);
  EXPECT_FALSE(view->touchTarget());
  touch(TouchPhase::Ended, kFirst + Vec2{50, 0});
  EXPECT_FALSE(view->isTouchChildren());
}

TEST_F(ScrollViewTest, TwoTapsOnOneChildShowItAsThePreviousTargetUnlessSomethingCameBetween) {
  makeView();
  tap(kFirst);
  tap(kFirst);
  // The second tap moves the first one's target into the previous slot, so equal current and
  // previous targets mean the same child was tapped twice.
  EXPECT_EQ(view->previousTouchTarget(), boxes[0]);
  tap(kSecond);
  EXPECT_EQ(view->previousTouchTarget(), boxes[0]);
  EXPECT_EQ(view->touchTarget(), boxes[1]);

  // 50 down passes the threshold, so this gesture clears the target and leaves nothing for the
  // next tap to take as its previous one.
  stroke(kSecond, {kSecond + Vec2{0, 50}});  // A drag from a child.
  tap(kFirst);
  EXPECT_FALSE(view->previousTouchTarget());

  // The last box ends at x 660 and the view at 720, so this point hits the view but no child.
  tap({700, 420});  // The background, right of the last box.
  EXPECT_FALSE(view->touchTarget());
  tap(kFirst);
  EXPECT_FALSE(view->previousTouchTarget());
}

TEST_F(ScrollViewTest, ATouchOnTheBackgroundEndsWithoutATap) {
  makeView();
  tap(kFirst);
  taps.clear();
  ends = 0;
  tap({700, 420});
  EXPECT_TRUE(taps.empty());
  EXPECT_EQ(drags, 0);
  EXPECT_EQ(ends, 1);
}

TEST_F(ScrollViewTest, AFingerThatCameDownElsewhereAndLiftsOverTheViewTapsNothing) {
  makeView();
  // Leaves a target from an earlier tap, which the later lift would report again if the view did
  // not ask for its own Began.
  tap(kFirst);
  taps.clear();
  ends = 0;
  touch(TouchPhase::Began, {100, 100});  // Outside the view.
  touch(TouchPhase::Moved, kFirst);
  touch(TouchPhase::Ended, kFirst);
  EXPECT_TRUE(taps.empty());
  EXPECT_EQ(drags, 0);
  EXPECT_EQ(ends, 0);
}

TEST_F(ScrollViewTest, ACancelledTouchLeavesNothingBehind) {
  makeView();
  touch(TouchPhase::Began, kFirst);
  touch(TouchPhase::Cancelled, kFirst);
  EXPECT_FALSE(view->touchTarget());
  EXPECT_FALSE(view->isTouchChildren());
  EXPECT_TRUE(taps.empty());
  tap(kFirst);
  EXPECT_FALSE(view->previousTouchTarget());  // The cancelled touch was no tap before this one.
  EXPECT_EQ(taps, std::vector<Object>{boxes[0]});
}

TEST_F(ScrollViewTest, RemovingTheListTakesItsChildrenAndInsertingLaysANewListOutFromTheStart) {
  makeView();
  // Removal destroys the display objects, so the handles the test still holds turn false.
  view->fun_removeSvData();
  for (const Object& box : boxes) EXPECT_FALSE(box);
  EXPECT_TRUE(view->t_children().empty());
  // Removing again with no list left must get through without failing.
  view->fun_removeSvData();

  const std::vector<Object> next{newRect(stage(), 80, 80)};
  view->fun_insertSvData(next);
  // 40 is half the new box's width: the layout starts over instead of going on after the three old
  // boxes.
  EXPECT_EQ(next[0].position(), (Vec2{40, 120}));
  // Inserting an empty list changes nothing; the current one stays.
  view->fun_insertSvData({});
  EXPECT_EQ(view->t_children(), next);
}

TEST_F(ScrollViewTest, WithoutAListItShowsAHandfulOfBoxesAndWithAnEmptyOneNothing) {
  const auto sample = mScrollView();
  const int count = sample->content().numChildren();
  // The sample comes in threes and its size varies, so the test holds it between one and seven
  // sets instead of to one number.
  EXPECT_EQ(count % 3, 0);
  EXPECT_GE(count, 3);
  EXPECT_LE(count, 21);
  EXPECT_EQ(mScrollView({.t_children = std::vector<Object>{}})->content().numChildren(), 0);
}

TEST_F(ScrollViewTest, TheWayTheContentWentTellsWhichEndItReached) {
  // This local list hides the fixture's counter of the same name.
  std::vector<std::string> ends;
  const auto column = mScrollView({.t_children = std::vector<Object>{newRect(stage(), 100, 600)},
                                   .isOrientation = Orientation::Vertical,
                                   .fun_reachedTopLimit = [&] { ends.push_back("top"); },
                                   .fun_reachedBottomLimit = [&] { ends.push_back("bottom"); }});
  wait(400ms);  // The scroll back to the start.
  // The finger goes up, which drags the content up and brings its bottom end into view. The
  // content is 600 high in a view of 240, so there are 360 to travel and the stroke covers 720.
  stroke({480, 420}, {{480, 300}, {480, 100}, {480, -300}});
  wait(2s);
  stroke({480, 220}, {{480, 400}, {480, 1000}});
  wait(2s);
  // Exactly two entries also means that the opening scroll back to the start reported no end.
  EXPECT_EQ(ends, (std::vector<std::string>{"bottom", "top"}));
}

}  // namespace
}  // namespace qox
