// The capture game's spin, chance and catch, and the chest's move of pending gold when the total cannot be kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "app_fixture.hpp"
#include "qox/storage/local_num_data.hpp"
#include "src/scene_other/gift_shop/capture_rules.hpp"
#include "src/scene_other/gift_shop/chest_transfer.hpp"

namespace app {
namespace {

// Going round right, down, left, up gives +3 per quarter turn and the other way round -3. A
// repeated direction, a reversal or a missing start gives 0.
TEST(CaptureRules, AQuarterTurnSpinsBySenseAndAnythingElseNot) {
  struct Case {
    Drag last, now;
    double spin;
  };
  for (const Case& turn :
       {Case{Drag::Right, Drag::Down, 3}, Case{Drag::Down, Drag::Left, 3}, Case{Drag::Left, Drag::Up, 3},
        Case{Drag::Up, Drag::Right, 3}, Case{Drag::Down, Drag::Right, -3}, Case{Drag::Left, Drag::Down, -3},
        Case{Drag::Up, Drag::Left, -3}, Case{Drag::Right, Drag::Up, -3}, Case{Drag::Right, Drag::Right, 0},
        Case{Drag::Right, Drag::Left, 0}, Case{Drag::None, Drag::Down, 0}}) {
    EXPECT_EQ(spinChange(turn.last, turn.now), turn.spin)
        << static_cast<int>(turn.last) << " to " << static_cast<int>(turn.now);
  }
}

TEST(CaptureRules, DownwardsWinsOverSidewaysAndStandingStillKeepsTheHeading) {
  // Positive y is downwards. {5, 1} is down although x is larger, {5, -9} is right although the
  // upward part is larger, and up is reached only with no sideways part.
  EXPECT_EQ(dragDirection({5, 1}, Drag::None), Drag::Down);
  EXPECT_EQ(dragDirection({5, -9}, Drag::None), Drag::Right);
  EXPECT_EQ(dragDirection({-5, -9}, Drag::None), Drag::Left);
  EXPECT_EQ(dragDirection({0, -9}, Drag::None), Drag::Up);
  EXPECT_EQ(dragDirection({0, 0}, Drag::Left), Drag::Left);
}

TEST(CaptureRules, TheChanceReadsWithTwoDigitsAtLeast) {
  EXPECT_EQ(chanceText(5), "05%");
  // The second value is subtracted: 27 + 3.7 = 30.7, and the fraction is cut off rather than
  // rounded to 31.
  EXPECT_EQ(chanceText(27, -3.7), "30%");
  EXPECT_EQ(chanceText(100), "100%");
}

TEST(CaptureRules, AChanceOfOneOrLessNeverCatches) {
  EXPECT_FALSE(isCaught(1, 1));
  EXPECT_FALSE(isCaught(0, 1));
  EXPECT_TRUE(isCaught(2, 1));
  // The chance must be greater than the second number; an equal one misses.
  EXPECT_FALSE(isCaught(50, 50));
  EXPECT_TRUE(isCaught(101, 100));
}

TEST(CaptureRules, AllFiveRingsAddThirty) {
  int total = 0;
  for (const Ring& ring : rings()) total += ring.bonus;
  // The sum is fixed, so raising the bonus of one ring means lowering another.
  EXPECT_EQ(total, 30);
}

class ChestTransfer : public AppTest {};

TEST_F(ChestTransfer, GoldStaysPendingWhenTheTotalCannotBeRead) {
  start();
  // A directory in the place of the file makes reading the total fail, which is different from a
  // total that does not exist yet.
  std::filesystem::create_directory(document("p1_gold_total"));
  put("p1_gold_inTheGame", "40");
  EXPECT_EQ(fun_moveGoldToTotal(40), std::nullopt);
  EXPECT_EQ(contents("p1_gold_inTheGame"), "40");
}

TEST_F(ChestTransfer, TheTotalIsClampedAndOnlyWhatMovedLeavesThePending) {
  start();
  put("p1_gold_total", "99989");
  put("p1_gold_inTheGame", "220");  // 20 in the chest, 200 paid since it was read.
  // 99989 + 20 would be 100009, so the total stops at 99999.
  EXPECT_EQ(fun_moveGoldToTotal(20), 99999);
  EXPECT_EQ(contents("p1_gold_total"), "99999");
  // The full 20 leave the pending gold, although the total grew by only 10. The 200 paid in the
  // meantime must survive, so the amount is subtracted and the file is not simply set to zero.
  EXPECT_EQ(contents("p1_gold_inTheGame"), "200");
}

}  // namespace
}  // namespace app
