/*
 * Checks the spelling game's rules on SpellReveal itself, without an app, and then the scene that
 * shows it. A word's letters are chosen one after another, a wrong choice makes some of the 76
 * covering blocks fall, and finishing the word clears the rest. The game tests share a seeded
 * random source and a start() that draws words until the wanted one comes. The last test runs the
 * app and reads the console.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/app_fixture.hpp"
#include "src/unit/u_01_05_0106_spell_reveal/spell_reveal.hpp"
#include "src/unit/u_01_05_0106_spell_reveal/spell_to_reveal.hpp"

namespace app::unit::spell_reveal {
namespace {

// Each letter's list holds "apple" except t, i and c, which hold a word with capitals, one with a
// space and one of thirteen letters. from() may give nothing, so the lists here must be ones it
// accepts.
LetterWords revealWords() {
  std::vector<WordList> lists(26, WordList{"apple"});
  lists['t' - 'a'] = {"TV"};
  lists['i' - 'a'] = {"ice cream"};
  lists['c' - 'a'] = {"Christmastree"};
  return *LetterWords::from(std::move(lists));
}

class SpellRevealTest : public ::testing::Test {
 protected:
  SpellReveal& start(const std::string& word, int choices = 4) {
    game_.emplace(revealWords(), choices);
    // Draws again until the wanted word comes up, so the word must be in revealWords() or this
    // does not end. The game is built anew in place, so a reference from an earlier start() no
    // longer stands for the earlier game.
    while (game_->newWord(random_) != word) {
    }
    return *game_;
  }

  engine::Random random_{31};
  std::optional<SpellReveal> game_;
};

TEST(SpellRevealDiscTest, SeventySixBlocksInRowsThatWidenAndNarrow) {
  std::map<int, int> perRow;
  for (const BlockCell& cell : discCells()) ++perRow[cell.row];
  EXPECT_EQ(discCells().size(), 76u);
  // The rows add up to 76: 4, 6 and 8 above and below make 36, and four rows of 10 make 40.
  const std::vector<int> expected{4, 6, 8, 10, 10, 10, 10, 8, 6, 4};
  for (int row = 1; row <= 10; ++row) EXPECT_EQ(perRow[row], expected[row - 1]) << "row " << row;
}

struct FallCase {
  const char* word;
  std::vector<int> falls;  // Sizes of the falls until the board is bare.
};

class SpellRevealFallTest : public SpellRevealTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(SpellRevealFallTest, AFallTakesAHundredOverTheLengthOrWhatIsLeft) {
  SpellReveal& game = start(GetParam().word);
  std::set<int> gone;
  for (const int size : GetParam().falls) {
    const std::vector<int> fallen = game.fall();
    EXPECT_EQ(static_cast<int>(fallen.size()), size);
    // insert() reports false for a number already in the set, so a block that falls twice is
    // caught even when the sizes are right.
    for (const int block : fallen) EXPECT_TRUE(gone.insert(block).second) << "each block falls once";
  }
  EXPECT_TRUE(game.fall().empty());
}

// A fall's size is 100 divided by the word's length, rounded down. TV gives 50, then the 26 left
// of 76; thirteen letters give 7 ten times, then 6; apple gives 20 three times, then 16.
INSTANTIATE_TEST_SUITE_P(Words, SpellRevealFallTest,
                         ::testing::Values(FallCase{"TV", {50, 26}},
                                           FallCase{"Christmastree", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 6}},
                                           FallCase{"apple", {20, 20, 20, 16}}));

TEST_F(SpellRevealTest, ChoicesAreDistinctWithExactlyOneRight) {
  for (const int count : {4, 6}) {
    SpellReveal& game = start("Christmastree", count);
    for (int letter = 0; letter < 13; ++letter) {
      const std::vector<Choice> choices = game.makeChoices(random_);
      std::set<int> indexes;
      for (const Choice& choice : choices) indexes.insert(choice.index);
      // A set keeps equal indexes once, so its size falls below the count as soon as two choices
      // are alike.
      EXPECT_EQ(static_cast<int>(indexes.size()), count);
      EXPECT_EQ(std::ranges::count_if(choices, [&](const Choice& c) { return c.index == game.target(); }), 1);
      // The right choice moves the target on, so the next round is about the next letter; after
      // thirteen the word must be finished.
      ASSERT_EQ(game.choose(game.target())->verdict, Verdict::Right);
    }
    EXPECT_TRUE(game.finished());
  }
}

TEST_F(SpellRevealTest, SixChoicesFromAWidthOf1385) {
  EXPECT_EQ(SpellReveal::choiceCountFor(1385), 6);
  EXPECT_EQ(SpellReveal::choiceCountFor(1384.9), 4);
  EXPECT_EQ(SpellReveal::choiceCountFor(960), 4);
}

TEST_F(SpellRevealTest, CapitalsAreRightInEitherCaseAndTheSpaceIsAStepOfItsOwn) {
  SpellReveal& tv = start("TV");
  // Letters are numbered from 1 by their place in the alphabet, so the capital T has the same 20
  // as a small t.
  EXPECT_EQ(tv.target(), 20);
  ASSERT_EQ(tv.choose(20)->verdict, Verdict::Right);

  SpellReveal& ice = start("ice cream");
  // The letters i, c and e, which bring the target to the space.
  for (const int letter : {9, 3, 5}) ice.choose(letter);
  EXPECT_EQ(ice.target(), SpellReveal::kSpace);
  const std::vector<Choice> choices = ice.makeChoices(random_);
  EXPECT_EQ(std::ranges::count_if(choices, [](const Choice& c) { return c.index == SpellReveal::kSpace; }), 1);
  // Besides the space, at 32, the choices must be letters, up to 26.
  EXPECT_TRUE(std::ranges::all_of(choices, [](const Choice& c) { return c.index == 32 || c.index <= 26; }));
  EXPECT_EQ(ice.choose(SpellReveal::kSpace)->verdict, Verdict::Right);
}

TEST_F(SpellRevealTest, OnlyAWrongChoiceDropsBlocksAndAFinishedWordTakesNoMore) {
  SpellReveal& game = start("TV");
  game.fall();  // The blocks have landed.
  EXPECT_TRUE(game.choose(20)->fallen.empty());
  // The opening fall took 50 blocks, so 26 are left for this choice, fewer than the 50 it could
  // take. With the board bare, the next wrong one drops nothing.
  const Pick wrong = *game.choose(1);
  EXPECT_EQ(wrong.verdict, Verdict::Wrong);
  EXPECT_EQ(wrong.fallen.size(), 26u) << "the first wrong choice clears a two-letter board";
  EXPECT_TRUE(game.choose(1)->fallen.empty()) << "later ones only shake";
  const Pick last = *game.choose(22);
  EXPECT_TRUE(last.finished);
  // Once V, the 22nd letter, has finished the word, choose() gives no Pick at all, even for the
  // letter that was right before.
  EXPECT_FALSE(game.choose(22));
  EXPECT_EQ(game.lettersPlaced(), 2);
}

TEST_F(SpellRevealTest, TheFinishedWordClearsTheRestAndANewWordLaysAllAgain) {
  SpellReveal& game = start("apple");
  game.fall();
  // The opening fall took 20 of the 76, which leaves 56.
  EXPECT_EQ(game.clearBlocks().size(), 56u);
  EXPECT_TRUE(game.fall().empty());
  game.newWord(random_);
  EXPECT_EQ(game.blocks().size(), 76u);
  EXPECT_EQ(game.lettersPlaced(), 0);
}

class SpellRevealSceneTest : public AppTest {};

// Each visit tells the console where the lesson is written, whatever the debug switch.
TEST_F(SpellRevealSceneTest, EachVisitNamesItsSourceOnTheConsole) {
  start();
  wait(1s);
  // The console keeps both visits' lines, so the expected count equals the number of the visit.
  // Going to another scene in between makes the second one a fresh entry.
  for (int visit = 1; visit <= 2; ++visit) {
    goToScene(SpellToReveal::kName);
    wait(1s);
    goToScene("src.unit.u_00_00_0000");
    wait(1s);
    EXPECT_EQ(consoleLinesWith("info.source\tsrc/unit/u_01_05_0106_spell_reveal/spell_to_reveal.cpp"), visit);
    EXPECT_EQ(consoleLinesWith("screenFileName\tspell_to_reveal.cpp"), visit);
    EXPECT_EQ(consoleLinesWith("sceneName\tsrc.unit.u_01_05_0106"), visit);
  }
}

}  // namespace
}  // namespace app::unit::spell_reveal
