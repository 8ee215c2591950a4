/*
 * Checks the spelling lesson, where levels 1 and 3 are answered with letter tiles and level 2 with
 * four word buttons. A word goes through newWord(), makeAnswerArea(), the taps and then pay().
 * Enough misses lower the level for that word, and the answer area must then be made again. The
 * fixture supplies a small word list and predictable pools, so a test can play the word it needs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/lesson_words.hpp"
#include "src/unit/u_01_05_0107_beach_words/beach_words.hpp"

namespace app::unit::beach_words {
namespace {

using Result = TileTap::Result;

// Words that show what matters: a repeated letter, a space, capitals.
LetterWords beachWords() {
  // One list for each letter; TV fills those that the two lines below do not replace.
  std::vector<WordList> lists(26, WordList{"TV"});
  lists[0] = {"apple"};
  lists[8] = {"ice cream"};
  return *LetterWords::from(std::move(lists));
}

// Pools that give the word in play every other time, and otherwise take turns through a few words.
DrawWord stubbornPools(const std::string& word) {
  // The turn is kept inside the function object and lasts from call to call. Turns 1, 3 and 5 give
  // the word, while turns 2, 4 and 6 give cat, dog and bee before the cycle repeats.
  return [word, turn = 0](std::optional<int>) mutable {
    ++turn;
    if (turn % 2) return word;
    return std::vector<std::string>{"bee", "cat", "dog"}[static_cast<std::size_t>(turn / 2 % 3)];
  };
}

class BeachWordsTest : public ::testing::Test {
 protected:
  // Draws words until the wanted one comes; the level is chosen first.
  BeachWords& start(const std::string& word, int level) {
    game_.emplace(beachWords(), stubbornPools(word));
    game_->chooseLevel(level);
    // The wanted word must be one the game can draw, or this loop does not end.
    while (game_->newWord(random_) != word) {
    }
    area_ = game_->makeAnswerArea(random_);
    return *game_;
  }
  int rightButton() const {
    return static_cast<int>(std::ranges::find(area_.buttons, game_->word()) - area_.buttons.begin());
  }
  // Finds the nth button, counted from 0, that does not carry the word, or -1 if there are too
  // few.
  int wrongButton(int nth) const {
    for (int b = 0; b < 4; ++b) {
      // The order of the two tests matters: nth goes down for wrong buttons alone. With the word
      // on button 0, nth = 1 passes button 1 and returns 2.
      if (area_.buttons[b] != game_->word() && nth-- == 0) return b;
    }
    return -1;
  }
  void spell() {
    for (const char c : game_->word()) EXPECT_EQ(game_->tapTile(c).result, Result::Right);
  }

  engine::Random random_{17};
  std::optional<BeachWords> game_;
  AnswerArea area_;
};

TEST_F(BeachWordsTest, TheLevelsAreNamedAsTheChildReadsThem) { EXPECT_EQ(kLevelNames[1], "NORMAL"); }

TEST_F(BeachWordsTest, TilesAreTheWordsCharactersAndTheSameLetterFillsEitherSlot) {
  BeachWords& game = start("apple", 1);
  std::vector<char> tiles = area_.tiles;
  // Sorted because the tiles come in a random order.
  std::ranges::sort(tiles);
  EXPECT_EQ(std::string(tiles.begin(), tiles.end()), "aelpp");
  EXPECT_TRUE(area_.lettersShown);
  EXPECT_EQ(game.tapTile('a').slot, 0);
  EXPECT_EQ(game.tapTile('p').slot, 1);
  EXPECT_EQ(game.tapTile('p').slot, 2);
  // A wrong tile leaves the row as it was, so the l after it still goes into slot 3.
  EXPECT_EQ(game.tapTile('x').result, Result::Wrong);
  EXPECT_EQ(game.tapTile('l').slot, 3);
  const TileTap last = game.tapTile('e');
  EXPECT_TRUE(last.solved);
  EXPECT_EQ(game.tapTile('e').result, Result::Ignored) << "a finished row takes no more tiles";
}

TEST_F(BeachWordsTest, TheSpaceIsATileOfItsOwnRightOnlyInItsPlace) {
  BeachWords& game = start("ice cream", 3);
  EXPECT_FALSE(area_.lettersShown);
  EXPECT_EQ(std::ranges::count(area_.tiles, ' '), 1);
  EXPECT_EQ(game.tapTile(' ').result, Result::Wrong);
  // The space is the fourth character, so three letters have to be placed before it is right.
  for (const char c : std::string("ice")) game.tapTile(c);
  EXPECT_EQ(game.tapTile(' ').result, Result::Right);
}

TEST_F(BeachWordsTest, LevelOneNeverDrops) {
  BeachWords& game = start("apple", 1);
  // Well past the three misses that lower level 3.
  for (int miss = 0; miss < 10; ++miss) EXPECT_EQ(game.tapTile('z').result, Result::Wrong);
  EXPECT_EQ(game.levelInForce(), 1);
}

TEST_F(BeachWordsTest, MissesDropThreeToButtonsAndTwoToTilesForThisWordOnly) {
  BeachWords& game = start("apple", 3);
  // Placed so that the drop has a letter to lose.
  game.tapTile('a');
  EXPECT_EQ(game.tapTile('z').result, Result::Wrong);
  EXPECT_EQ(game.tapTile('z').result, Result::Wrong);
  EXPECT_EQ(game.tapTile('z').result, Result::DroppedToButtons);
  area_ = game.makeAnswerArea(random_);
  EXPECT_EQ(area_.level, 2);

  EXPECT_EQ(game.tapButton(wrongButton(0)), ButtonTap::Wrong);
  // A different wrong button, because a second tap on the first one would be ignored and not count
  // as a miss.
  EXPECT_EQ(game.tapButton(wrongButton(1)), ButtonTap::DroppedToTiles);
  area_ = game.makeAnswerArea(random_);
  EXPECT_EQ(area_.level, 1);
  EXPECT_TRUE(area_.lettersShown);
  EXPECT_EQ(game.nextSlot(), 0) << "the placed letters were lost";
  spell();
  // Paid at level 1, where the word was solved, and not at the chosen level 3.
  EXPECT_EQ(game.pay()->gold, 1);
  EXPECT_EQ(game.levelInForce(), 3) << "the next word starts at the chosen level";
}

TEST_F(BeachWordsTest, DecoysAreNeverTheWordSoExactlyOneButtonIsRight) {
  for (int word = 0; word < 20; ++word) {
    start(word % 2 ? "apple" : "TV", 2);
    // The pools offer the word itself every other time, so the game has to turn those offers down
    // as decoys.
    EXPECT_EQ(std::ranges::count(area_.buttons, game_->word()), 1) << game_->word();
  }
}

TEST_F(BeachWordsTest, PoolsThatOnlyGiveTheWordStillLeaveThreeDecoys) {
  // These pools have nothing but the word, so a game that simply kept asking for another would
  // never finish.
  BeachWords game(beachWords(), [](std::optional<int>) { return std::string("TV"); });
  game.chooseLevel(2);
  while (game.newWord(random_) != "TV") {
  }
  const AnswerArea area = game.makeAnswerArea(random_);
  EXPECT_EQ(std::ranges::count(area.buttons, "TV"), 1);
}

TEST_F(BeachWordsTest, ASolvedWordsOtherButtonsAreInertAndItIsPaidOnce) {
  BeachWords& game = start("apple", 2);
  EXPECT_EQ(game.tapButton(wrongButton(0)), ButtonTap::Wrong);
  EXPECT_EQ(game.tapButton(wrongButton(0)), ButtonTap::Ignored) << "each button answers once";
  EXPECT_EQ(game.tapButton(rightButton()), ButtonTap::Right);
  EXPECT_EQ(game.tapButton(wrongButton(1)), ButtonTap::Ignored);
  EXPECT_EQ(game.tapButton(wrongButton(2)), ButtonTap::Ignored);
  EXPECT_EQ(game.levelInForce(), 2) << "no miss after the solve rebuilds the word";
  EXPECT_EQ(game.pay()->gold, 2);
  EXPECT_FALSE(game.pay());
}

TEST_F(BeachWordsTest, EverySixthPaymentIsTheBigCelebration) {
  BeachWords& game = start("TV", 3);
  for (int payment = 1; payment <= 12; ++payment) {
    spell();
    const Payment paid = *game.pay();
    EXPECT_EQ(paid.gold, 3);
    // The 6th and 12th payments swap the fireworks for creatures and characters; the gold stays at
    // 3, the amount for level 3.
    EXPECT_EQ(paid.bigCelebration, payment % 6 == 0) << payment;
    EXPECT_EQ(paid.paradeCreatures, payment % 6 == 0 ? 12 : 0);
    EXPECT_EQ(paid.celebrationCharacters, payment % 6 == 0 ? 6 : 0);
    EXPECT_EQ(paid.fireworks, payment % 6 == 0 ? 0 : 6);
    // The paid word is still TV, so one draw is made before the loop looks at it; otherwise the
    // same solved word would stay in play.
    game.newWord(random_);
    while (game.word() != "TV") game.newWord(random_);
    game.makeAnswerArea(random_);
  }
}

TEST_F(BeachWordsTest, AnUnsolvedWordPaysNothing) {
  BeachWords& game = start("apple", 1);
  game.tapTile('a');
  EXPECT_FALSE(game.pay());
}

}  // namespace
}  // namespace app::unit::beach_words
