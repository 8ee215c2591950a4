/*
 * Checks the game in which bursting balloons with the target letter fills a row of hearts.
 * newTarget() begins a round and empties the row, makeBalloon() draws a balloon with the target or
 * another letter, and burst() tells what a burst is worth.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "src/unit/u_01_05_0103_balloon_pop/balloon_pop.hpp"

namespace app::unit::balloon_pop {
namespace {

TEST(BalloonPopTest, TargetsRunThroughTheAlphabetBeforeAnyRepeats) {
  engine::Random random(3);
  BalloonPop game;
  for (int pass = 0; pass < 3; ++pass) {
    std::set<int> targets;
    for (int round = 0; round < 26; ++round) targets.insert(game.newTarget(random));
    EXPECT_EQ(targets.size(), 26u);
  }
}

TEST(BalloonPopTest, ABalloonCarriesTheTargetOneTimeInFive) {
  engine::Random random(5);
  BalloonPop game;
  game.newTarget(random);
  int targets = 0;
  std::set<int> others;
  std::set<int> families;
  constexpr int kBalloons = 10000;
  for (int i = 0; i < kBalloons; ++i) {
    const LetterBalloon balloon = game.makeBalloon(random);
    if (balloon.letter == game.target()) {
      ++targets;
    } else {
      others.insert(balloon.letter);
    }
    families.insert(balloon.family);
    // The letter may be shown in either case, so it is lowered first: C and c both give 3.
    EXPECT_EQ(std::tolower(balloon.shown[0]) - 'a' + 1, balloon.letter);
  }
  // About 2000 of the 10000 should carry the target, and 200 either way is allowed, far more than
  // chance would use.
  EXPECT_NEAR(targets, kBalloons / 5.0, kBalloons / 50.0);
  EXPECT_EQ(others.size(), 25u);
  EXPECT_EQ(families.size(), 3u);
}

TEST(BalloonPopTest, TheFirstBalloonOfAVisitComesAtOnce) {
  BalloonPop game;
  // The zero delay is spent once for each game object; a new target does not bring it back.
  EXPECT_EQ(game.nextBalloonDelay(), 0);
  EXPECT_EQ(game.nextBalloonDelay(), 900);
  engine::Random random(1);
  game.newTarget(random);
  EXPECT_EQ(game.nextBalloonDelay(), 900) << "later rounds wait";
}

TEST(BalloonPopTest, TenTargetsFillTheRowAndOthersAreOnlyHeard) {
  engine::Random random(7);
  BalloonPop game;
  const int target = game.newTarget(random);
  // The letter after the target, wrapping at the end: target 3 gives 4 and D, target 26 gives 1
  // and A.
  const LetterBalloon other{.letter = target % 26 + 1, .shown = std::string(1, static_cast<char>('A' + target % 26))};
  // Lower case on purpose, since the target counts in either case.
  const LetterBalloon right{.letter = target, .shown = std::string(1, static_cast<char>('a' + target - 1))};

  const Burst miss = *game.burst(other);
  EXPECT_FALSE(miss.target);
  EXPECT_EQ(miss.heard, other.shown) << "a balloon of another letter is still counted as heard";
  EXPECT_EQ(miss.gold, 0);
  EXPECT_EQ(miss.ribbons, 6);

  for (int heart = 1; heart <= BalloonPop::kHearts; ++heart) {
    const Burst hit = *game.burst(right);
    EXPECT_EQ(hit.heart, heart);
    EXPECT_EQ(hit.gold, 1);
    EXPECT_EQ(hit.ribbons, 24);
    EXPECT_EQ(hit.roundEnds, heart == 10);
  }
  EXPECT_FALSE(game.burst(right)) << "a full row takes no more";
  EXPECT_FALSE(game.burst(other));
  game.newTarget(random);
  EXPECT_EQ(game.hearts(), 0);
}

}  // namespace
}  // namespace app::unit::balloon_pop
