/*
 * Checks the rules of the letter tracing lesson without drawing anything. A TracingBoard takes the
 * child's choices and answers with a BoardRequest, which says what letter and mode to make and
 * whether the board draws itself. Once traced, the request goes back through letterTraced(), which
 * tells what it earned. The board remembers the letter, case, mode, autoplay and learned pairs
 * between calls, so the order of calls in each test matters.
 */
#include <gtest/gtest.h>

#include "app/lesson_words.hpp"
#include "src/unit/u_01_05_0101_alphabet_tracing/tracing_board.hpp"

namespace app::unit::alphabet_tracing {
namespace {

// One press of an arrow: the letter it starts from, 1 for A to 26 for Z, the case, the direction
// and the letter expected.
struct StepCase {
  int from;
  bool upper;
  int by;  // -1 the previous arrow, +1 the next.
  const char* shows;
};

class TracingArrowTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(TracingArrowTest, ArrowsStepRoundTheAlphabetInTheCaseInForceAndStartInModeOne) {
  const StepCase& test = GetParam();
  TracingBoard board;
  // A new board is in upper case, so just the lower-case rows need the switch.
  if (!test.upper) board.switchCase();
  board.open(test.from);
  // Leaves a mode other than 1 in force, so the check fails if the arrow carries it over.
  board.chooseMode(3);
  const BoardRequest made = test.by < 0 ? board.previous() : board.next();
  EXPECT_EQ(made.letter, test.shows);
  EXPECT_EQ(made.mode, 1);
}

// Both ends wrap in both cases, and letter 13 steps to a plain neighbour: up to N, the 14th, or
// down to l, the 12th.
INSTANTIATE_TEST_SUITE_P(Letters, TracingArrowTest,
                         ::testing::Values(StepCase{1, true, -1, "Z"}, StepCase{26, true, +1, "A"},
                                           StepCase{1, false, -1, "z"}, StepCase{26, false, +1, "a"},
                                           StepCase{13, true, +1, "N"}, StepCase{13, false, -1, "l"}));

TEST(TracingBoardTest, OpeningALetterAlwaysStartsInModeOne) {
  TracingBoard board;
  board.open(3);
  board.chooseMode(2);
  board.back();
  const BoardRequest made = board.open(7);
  EXPECT_EQ(made.letter, "G");
  EXPECT_EQ(made.mode, 1);
  EXPECT_FALSE(made.automatic);
}

TEST(TracingBoardTest, SwitchingCaseRemakesTheBoardOnlyInTheLetterView) {
  TracingBoard board;
  EXPECT_FALSE(board.switchCase()) << "on the tile board only the tiles turn";
  board.open(5);
  board.chooseMode(2);
  // The switch on the tile board did change the case, so letter 5 opened as e. This one turns it
  // back to E and, unlike an arrow, keeps the mode.
  const auto made = board.switchCase();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->letter, "E");
  EXPECT_EQ(made->mode, 2);
}

TEST(TracingBoardTest, BackClosesTheViewAndAutoplayBeforeItLeaves) {
  TracingBoard board;
  const auto first = board.switchAutoplay();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->automatic);
  EXPECT_EQ(first->letter, "A");
  // One Back both closes the letter view and ends autoplay.
  EXPECT_TRUE(board.back());
  EXPECT_FALSE(board.autoplay());
  EXPECT_FALSE(board.back()) << "the second Back leaves the scene";
}

TEST(TracingBoardTest, AChildsLetterPaysAndAnAutomaticOneIsOnlyHeard) {
  TracingBoard board;
  const Traced child = board.letterTraced(board.open(2));
  EXPECT_TRUE(child.byChild);
  EXPECT_EQ(child.letter, "B");
  EXPECT_EQ(child.explosions, 1);
  EXPECT_FALSE(child.openNextLater);

  const auto automatic = board.switchAutoplay();
  const Traced drawn = board.letterTraced(*automatic);
  EXPECT_FALSE(drawn.byChild);
  EXPECT_TRUE(drawn.openNextLater);
  // Autoplay took up the open letter B, so the next one is C. The automatic drawing added no pair,
  // and the count stays at the child's one.
  EXPECT_EQ(board.next().letter, "C");
  EXPECT_EQ(board.learnedCount(), 1);
}

TEST(TracingBoardTest, ABoardThatDrewItselfPaysNothingAfterAutoplayIsSwitchedOff) {
  TracingBoard board;
  const BoardRequest drawing = *board.switchAutoplay();
  board.switchAutoplay();
  // The request carries who draws, so a drawing begun in autoplay stays automatic though autoplay
  // is off by the time it ends.
  const Traced traced = board.letterTraced(drawing);
  EXPECT_FALSE(traced.byChild);
  EXPECT_FALSE(traced.openNextLater);
  EXPECT_EQ(board.learnedCount(), 0);
}

TEST(TracingBoardTest, FifteenDifferentLetterAndModePairsCelebrateAndFifteenMoreAreNeeded) {
  TracingBoard board;
  board.letterTraced(board.open(1));
  board.letterTraced(board.open(1));
  board.switchCase();
  board.letterTraced(board.open(1));
  EXPECT_EQ(board.learnedCount(), 1) << "A and a in mode 1 are one pair, however often";

  int celebrations = 0;
  // Letter 1 in mode 1 is already counted, so the first pass adds nothing. Mode 1 brings the count
  // to 10 and letter 5 of mode 2 to 15, the first celebration, which clears it. The other 5 of
  // mode 2 and the 10 of mode 3 make the second.
  for (int mode = 1; mode <= 3; ++mode) {
    for (int letter = 1; letter <= 10; ++letter) {
      board.open(letter);
      const Traced traced = board.letterTraced(board.chooseMode(mode));
      if (traced.bigCelebration) {
        ++celebrations;
        EXPECT_EQ(traced.explosions, 0);
        EXPECT_EQ(board.learnedCount(), 0);
      } else {
        EXPECT_EQ(traced.explosions, mode);
      }
    }
  }
  EXPECT_EQ(celebrations, 2) << "thirty different pairs";
  board.letterTraced(board.open(1));
  EXPECT_EQ(board.learnedCount(), 1) << "a pair traced before a celebration counts again after it";
}

TEST(TracingBoardTest, WordPicturesAreThreeWordsOfTheLetterInKeyForm) {
  engine::Random random(6);
  TracingBoard board;
  board.open(9);
  const auto words = board.wordPictures(lessonWords(), random);
  // Compared as a set because the order is drawn at random.
  EXPECT_EQ(std::set<std::string>(words.begin(), words.end()), (std::set<std::string>{"ipple", "i_cream", "Ina"}));
}

}  // namespace
}  // namespace app::unit::alphabet_tracing
