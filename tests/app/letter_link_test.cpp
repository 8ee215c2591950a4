/*
 * Plays the letter linking game through its own calls, without a screen. A round has six balloons,
 * 0 to 2 on top and 3 to 5 below, and deal lays them out. A link is begin on one balloon and then
 * enter on another, which returns a verdict, or nothing when there is nothing to judge. The begun
 * balloon is the state that carries over between calls until a verdict or release clears it.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "src/unit/u_01_05_0102_letter_link/letter_link.hpp"

namespace app::unit::letter_link {
namespace {

// The bottom balloon that holds the partner of top balloon `top`.
int partnerOf(const LetterLink& game, int top) {
  for (int b = 3; b < 6; ++b) {
    if (game.balloons()[b].letter == game.balloons()[top].letter) return b;
  }
  // No place in the bottom row is below 3, so a caller can tell a missing partner by comparing
  // with 3.
  return -1;
}

TEST(LetterLinkTest, EachLetterStandsOnceOnTopAndOnceBelowInTheOtherCase) {
  engine::Random random(1);
  LetterLink game;
  std::set<std::string> tops;
  for (int round = 0; round < 40; ++round) {
    const auto& balloons = game.deal(random);
    for (int top = 0; top < 3; ++top) {
      const int partner = partnerOf(game, top);
      ASSERT_GE(partner, 3);
      const char a = balloons[top].shown[0], b = balloons[partner].shown[0];
      EXPECT_NE(a, b);
      EXPECT_EQ(std::tolower(a), std::tolower(b));
      // Letters count from 1, so 'c' gives 3 whichever case is shown.
      EXPECT_EQ(std::tolower(a) - 'a' + 1, balloons[top].letter);
      tops.insert(balloons[top].shown);
    }
  }
  // The 120 top balloons can show 52 different forms. More than 26 of them means that at least one
  // letter stood on top in both cases.
  EXPECT_GT(tops.size(), 26u) << "each pair tosses which case goes on top";
}

TEST(LetterLinkTest, EightRoundsNeverRepeatALetterAndTheNinthStartsAFreshDeck) {
  engine::Random random(2);
  LetterLink game;
  for (int deck = 0; deck < 3; ++deck) {
    std::set<int> asked;
    // Three letters a round use 24 of 26 in eight rounds. The set starts empty for each deck,
    // because letters may come again in the next one.
    for (int round = 0; round < 8; ++round) {
      const auto& balloons = game.deal(random);
      for (int top = 0; top < 3; ++top) asked.insert(balloons[top].letter);
    }
    EXPECT_EQ(asked.size(), 24u) << "deck " << deck;
  }
}

TEST(LetterLinkTest, ARightLinkIsHeardInBothCasesAndTheThirdEndsTheRound) {
  engine::Random random(3);
  LetterLink game;
  game.deal(random);
  for (int top = 0; top < 3; ++top) {
    const int partner = partnerOf(game, top);
    // Either way round: from the bottom balloon up for the second pair.
    const int from = top == 1 ? partner : top, to = top == 1 ? top : partner;
    ASSERT_TRUE(game.begin(from));
    const auto link = game.enter(to);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->verdict, Verdict::Right);
    EXPECT_EQ(link->linksMade, top + 1);
    EXPECT_EQ(link->roundComplete, top == 2);
    const char letter = static_cast<char>('a' + game.balloons()[top].letter - 1);
    // The capital is heard first and the small letter second, whichever balloon the link started
    // from.
    EXPECT_EQ(link->heard[0], std::string(1, static_cast<char>(std::toupper(letter))));
    EXPECT_EQ(link->heard[1], std::string(1, letter));
  }
}

TEST(LetterLinkTest, MissesTheSameRowAndALinkedBalloonWhichCannotStartADrag) {
  engine::Random random(4);
  LetterLink game;
  game.deal(random);
  game.begin(0);
  // Balloons 0 and 1 are both on top. The link is judged and is wrong, which differs from getting
  // no verdict.
  const auto sameRow = game.enter(1);
  ASSERT_TRUE(sameRow);
  EXPECT_EQ(sameRow->verdict, Verdict::Wrong);
  EXPECT_FALSE(game.start()) << "a judged link forgets its start";

  game.begin(0);
  ASSERT_EQ(game.enter(partnerOf(game, 0))->verdict, Verdict::Right);
  // Balloon 0 is linked by now, so begin refuses it and leaves no start behind. That is why the
  // next enter has nothing to judge.
  EXPECT_FALSE(game.begin(0));
  EXPECT_FALSE(game.enter(2)) << "nothing was started";
  game.begin(1);
  // A linked balloon can still be the end of a drag. It counts as a miss and the number of links
  // stays at 1.
  const auto ontoLinked = game.enter(0);
  ASSERT_TRUE(ontoLinked);
  EXPECT_EQ(ontoLinked->verdict, Verdict::Wrong);
  EXPECT_EQ(ontoLinked->linksMade, 1);
}

TEST(LetterLinkTest, AStartLastsUntilJudgedOrReleasedOverTheBackground) {
  engine::Random random(5);
  LetterLink game;
  game.deal(random);
  game.begin(2);
  // The start must survive this call, since the link below is made without a second begin.
  EXPECT_FALSE(game.enter(2)) << "re-entering the start balloon judges nothing";
  // Lifted on the balloon, then dragged from the background into the partner: still a link from the tapped one.
  const auto link = game.enter(partnerOf(game, 2));
  ASSERT_TRUE(link);
  EXPECT_EQ(link->from, 2);
  EXPECT_EQ(link->verdict, Verdict::Right);

  game.begin(0);
  game.release();
  // Even the right partner gives no verdict once release has cleared the start.
  EXPECT_FALSE(game.enter(partnerOf(game, 0)));
}

}  // namespace
}  // namespace app::unit::letter_link
