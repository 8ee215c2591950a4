#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/lesson_words.hpp"
#include "src/unit/u_01_05_0104_balloon_cards/balloon_cards.hpp"

namespace app::unit::balloon_cards {
namespace {

constexpr Area kWide{.left = -212, .top = 0, .right = 1172, .bottom = 640};

TEST(BalloonCardsTest, EveryRoundSendsUpEachLetterOnceInAFreshOrderWithinTheArea) {
  engine::Random random(4);
  BalloonCards game(lessonWords());
  std::set<std::vector<int>> orders;
  for (int round = 0; round < 3; ++round) {
    std::vector<int> order;
    for (const FloatingBalloon& balloon : game.makeRound(kWide, random)) {
      order.push_back(balloon.look.letter);
      EXPECT_GE(balloon.x, kWide.left + 240);
      EXPECT_LE(balloon.x, kWide.right - 240);
      EXPECT_GE(balloon.y, kWide.top + 240);
      EXPECT_LE(balloon.y, kWide.bottom - 60);
    }
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 26u);
    orders.insert(order);
  }
  EXPECT_EQ(orders.size(), 3u);
}

TEST(BalloonCardsTest, NothingBurstsWhileTheRoundRisesOrACardIsOpen) {
  engine::Random random(5);
  BalloonCards game(lessonWords());
  game.makeRound(kWide, random);
  EXPECT_FALSE(game.burst(1, random)) << "still rising";
  game.risen();
  const auto card = game.burst(9, random);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->gold, 1);
  EXPECT_TRUE(card->word == "ipple" || card->word == "i_cream" || card->word == "Ina") << card->word;
  EXPECT_FALSE(game.burst(2, random)) << "a card is open";
  EXPECT_FALSE(game.closeCard());
  EXPECT_FALSE(game.closeCard()) << "nothing left to close";
  EXPECT_FALSE(game.burst(9, random)) << "that balloon has gone";
  EXPECT_TRUE(game.burst(2, random));
}

TEST(BalloonCardsTest, WordsWithASpaceAreCountedInKeyForm) {
  engine::Random random(6);
  BalloonCards game(lessonWords());
  std::set<std::string> words;
  for (int round = 0; round < 4; ++round) {
    game.makeRound(kWide, random);
    game.risen();
    for (int letter = 1; letter <= 26; ++letter) {
      words.insert(game.burst(letter, random)->word);
      game.closeCard();
    }
  }
  EXPECT_TRUE(words.contains("a_cream"));
  EXPECT_TRUE(std::ranges::none_of(words, [](const std::string& w) { return w.find(' ') != std::string::npos; }));
}

TEST(BalloonCardsTest, ClosingTheTwentySixthCardEndsTheRound) {
  engine::Random random(7);
  BalloonCards game(lessonWords());
  for (int round = 0; round < 2; ++round) {
    std::vector<FloatingBalloon> balloons = game.makeRound(kWide, random);
    game.risen();
    for (std::size_t i = 0; i < balloons.size(); ++i) {
      ASSERT_TRUE(game.burst(balloons[i].look.letter, random));
      EXPECT_EQ(game.closeCard(), i + 1 == balloons.size());
    }
    EXPECT_EQ(game.burstCount(), 26);
  }
}

}  // namespace
}  // namespace app::unit::balloon_cards
