/*
 * Follows an object through a chain of points, one segment after another, with callbacks for the
 * whole chain and for each segment. The time given is for the whole chain and is shared among its
 * segments, and a delay comes once, before the first. The segments hang on each other: when a tag
 * is cancelled or the object goes, the running one never completes and no later one starts.
 */
#include "qox/extensions/transition_point.hpp"

#include "qox_fixture.hpp"

namespace qox::transition {
namespace {

class PointChain : public QoxTest {
 protected:
  // Away from every path used here, so a jump to the first point, or the lack of one, can be seen.
  Shape finger = newCircle(stage(), 5).at(700, 700);
  std::vector<std::string> calls;

  // Overwrites the four callbacks and passes the other options through. The number recorded is
  // that of the point a segment leads to, counted from 1, so the first segment reports 2.
  PointOptions recording(PointOptions options) {
    options.onStart = [this] { calls.push_back("start"); };
    options.onComplete = [this] { calls.push_back("complete"); };
    options.onEachStart = [this](int i) { calls.push_back("eachStart " + std::to_string(i)); };
    options.onEachComplete = [this](int i) { calls.push_back("eachComplete " + std::to_string(i)); };
    return options;
  }
};

TEST_F(PointChain, RunsItsSegmentsInTurnWithTheirCallbacksInOrder) {
  const double flat[] = {0, 0, 100, 0, 100, 100};
  point(finger, recording({.t_point = pointsFromFlat(flat), .time = 1000ms}));
  // The finger is on the first point as soon as point() returns.
  EXPECT_EQ(finger.position(), (Vec2{0, 0}));
  // Three points make two segments, so 1000 ms gives 500 ms to each.
  wait(500ms);
  EXPECT_NEAR(finger.x(), 100, 1e-9);
  EXPECT_NEAR(finger.y(), 0, 1e-9);
  wait(510ms);
  EXPECT_EQ(finger.position(), (Vec2{100, 100}));
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "eachStart 2", "eachComplete 2", "eachStart 3", "eachComplete 3",
                                             "complete"}));
}

TEST_F(PointChain, AnOddFlatListEndsAtTheMiddleHeight) {
  // The fifth number is an x without a y, and the missing y becomes 320.
  const double flat[] = {0, 0, 100, 0, 50};
  EXPECT_EQ(pointsFromFlat(flat), (std::vector<Vec2>{{0, 0}, {100, 0}, {50, 320}}));
}

TEST_F(PointChain, OnlyTheFirstSegmentWaits) {
  point(finger, recording({.t_point = std::vector<Vec2>{{0, 0}, {100, 0}, {100, 100}}, .delay = 300ms}));
  wait(300ms);
  EXPECT_NEAR(finger.x(), 0, 1e-9);
  wait(500ms);
  EXPECT_NEAR(finger.x(), 100, 1e-9);
  // 300 + 500 + 510 ms is just past the end with one delay; a second delay would put the end at
  // 1600 ms.
  wait(510ms);  // No second wait.
  EXPECT_EQ(finger.position(), (Vec2{100, 100}));
  EXPECT_EQ(calls.back(), "complete");
}

// Three flat numbers or a single point bring the console message, and no list at all is silent. In
// all three cases the finger does not even jump to a first point, and no callback runs.
TEST_F(PointChain, TooFewPointsComplainAndAbsentOnesSayNothing) {
  const double three[] = {1, 2, 3};
  const struct {
    std::optional<std::vector<Vec2>> points;
    bool complains;
  } cases[] = {{pointsFromFlat(three), true}, {std::vector<Vec2>{{5, 5}}, true}, {std::nullopt, false}};
  for (const auto& [points, complains] : cases) {
    fake.console.clear();
    point(finger, recording({.t_point = points}));
    wait(1100ms);
    EXPECT_EQ(fake.console, complains ? std::vector<std::string>{"t_point is invalid!!"} : std::vector<std::string>{});
    EXPECT_EQ(finger.position(), (Vec2{700, 700}));
    EXPECT_TRUE(calls.empty());
  }
}

TEST_F(PointChain, StopsAtTheRunningSegmentWhenItsTagIsCancelledOrItsObjectGoes) {
  point(finger, recording({.t_point = std::vector<Vec2>{{0, 0}, {100, 0}, {100, 100}}, .tag = "guide"}));
  // 200 ms into the second segment, which is why the last call is the start towards point 3 with
  // no completion after it.
  wait(700ms);
  tween::cancelTag("guide");
  const Vec2 stopped = finger.position();
  wait(1s);
  EXPECT_EQ(finger.position(), stopped);
  EXPECT_EQ(calls.back(), "eachStart 3");

  calls.clear();
  point(finger, recording({.t_point = std::vector<Vec2>{{0, 0}, {100, 0}, {100, 100}}}));
  wait(200ms);
  // Removed during the first segment, so the list ends at the start towards point 2.
  finger.remove();
  wait(1s);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "eachStart 2"}));
  EXPECT_EQ(engine.tweenCount(), 0);
}

}  // namespace
}  // namespace qox::transition
