#include "qox/display/lines.hpp"

#include <gtest/gtest.h>

#include "display_fixture.hpp"

namespace qox {
namespace {

using DottedLines = DisplayTest;

TEST_F(DottedLines, ASegmentIsDotsJustUnderOneUnitApartWithNodesAtItsEnds) {
  const auto path = line();
  const auto& dots = path->t_lineObj();
  ASSERT_EQ(dots.size(), 324u);  // 323 on the way from (9, 9), 0.899 apart, and one at (299, 299).
  EXPECT_EQ(dots[0].shape.position(), (Vec2{9, 9}));
  EXPECT_TRUE(near(dots[1].shape.position(), {9.899, 9.899}));
  EXPECT_EQ(dots.back().shape.position(), (Vec2{299, 299}));
  EXPECT_TRUE(dots.front().isLineNode);
  EXPECT_TRUE(dots.back().isLineNode);
  EXPECT_FALSE(dots[100].isLineNode);
  EXPECT_DOUBLE_EQ(dots[0].shape.width(), 4.5);
}

TEST_F(DottedLines, AnAppendedSegmentStartsAtThePathsEndWithoutASecondDotThere) {
  const auto path = line({.x1 = 0.4, .y1 = 0, .x2 = 10, .y2 = 0});  // The ends are rounded: from (0, 0).
  const std::size_t first = path->t_lineObj().size();
  EXPECT_EQ(path->t_lineObj()[0].shape.position(), (Vec2{0, 0}));
  path->append(Vec2{10, 10});
  const auto& dots = path->t_lineObj();
  EXPECT_NE(dots[first].shape.position(), (Vec2{10, 0}));
  EXPECT_EQ(dots.back().shape.position(), (Vec2{10, 10}));
  int nodes = 0;
  for (const auto& dot : dots) nodes += dot.isLineNode;
  EXPECT_EQ(nodes, 3);
  path->append(Vec2{10, 10});  // No length: its end alone.
  EXPECT_EQ(path->t_lineObj().size(), dots.size());
}

// The step rule splits a segment by the digits its length prints with, so a length with many of them rounds the
// step to nothing; such a segment is still dotted, and a tiny one gets its end dot alone.
TEST_F(DottedLines, ASegmentWhoseStepRoundsToNothingIsStillDotted) {
  const auto path = line({.x1 = 0, .y1 = 0, .x2 = 1, .y2 = 0});
  path->append(Vec2{91.123456, 0});
  const auto& dots = path->t_lineObj();
  ASSERT_GT(dots.size(), 100u);
  for (std::size_t i = 1; i < dots.size(); ++i) {
    const double gap = dots[i].shape.x() - dots[i - 1].shape.x();
    EXPECT_GT(gap, 0) << i;
    EXPECT_LE(gap, 0.9 + 1e-3) << i;
  }
  EXPECT_EQ(dots.back().shape.position(), (Vec2{91.123, 0}));
  const std::size_t before = dots.size();
  path->append(Vec2{91.523456, 0});
  EXPECT_EQ(dots.size(), before + 1);
  EXPECT_TRUE(dots.back().isLineNode);
}

TEST_F(DottedLines, BurningTakesTheDotsInTurnAndThenTheLine) {
  const auto path = line({.x1 = 0, .y1 = 0, .x2 = 3, .y2 = 0});
  path->append(Vec2{3, 3});
  const std::size_t count = path->t_lineObj().size();
  std::vector<Vec2> burnt;
  int nodes = 0;
  bool isDone = false;
  path->burn({.time = 0ms,
              .isReverse = true,
              .onComplete = [&] { isDone = true; },
              .onLineNodeThrough = [&] { ++nodes; },
              .onEveryPoint = [&] { burnt.push_back(path->currentBurnPoint()); }});
  frames(2);
  ASSERT_EQ(burnt.size(), count);
  EXPECT_EQ(burnt.front(), (Vec2{3, 3}));  // Reversed: the end goes first.
  EXPECT_EQ(burnt.back(), (Vec2{0, 0}));
  EXPECT_EQ(nodes, 3);
  EXPECT_TRUE(isDone);
  EXPECT_FALSE(path);
}

TEST_F(DottedLines, AListenerThatLengthensTheLineWhileItBurnsDoesNotStopTheBurn) {
  const auto path = line({.x1 = 0, .y1 = 0, .x2 = 3, .y2 = 0});
  bool isDone = false;
  path->burn({.time = 0ms,
              .onComplete = [&] { isDone = true; },
              .onLineNodeThrough =
                  [&] {
                    path->append(Vec2{path->currentBurnPoint().x, 50});
                  }});
  frames(2);
  EXPECT_TRUE(isDone);
  EXPECT_FALSE(path);
}

}  // namespace
}  // namespace qox
