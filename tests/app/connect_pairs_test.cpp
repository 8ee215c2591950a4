/*
 * Checks the connect-pairs game from the path search up to the whole board, with boards written as
 * text and boards dealt from fixed seeds. The path search is compared first with hand-written
 * answers, then with a slow exhaustive search over thousands of random grids. Board tests run one
 * cycle: deal, touch two cards, then report the end of the connection to be paid. The helpers in
 * between read the board's marks to find cards that can be touched, and the hint tests count ticks
 * up to the moment a pair is shown. Several checks depend on what a seed happens to deal, so a
 * change in the order of random draws can alter them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "src/unit/u_01_05_0108_connect_pairs/board.hpp"
#include "src/unit/u_01_05_0108_connect_pairs/path_search.hpp"

namespace app::unit::connect_pairs {
namespace {

// Six rows of eight: a letter for a card, '.' for an empty cell.
Grid gridOf(std::array<std::string_view, 6> rows) {
  // Cells count from 1 while the text counts from 0, so the letter at rows[1][2] lands in cell {2,
  // 3}. Each row must hold at least eight characters, because the index is not checked.
  Grid grid;
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 8; ++c) grid.set({r + 1, c + 1}, rows[r][c] == '.' ? 0 : rows[r][c]);
  }
  return grid;
}

// The path lists each cell from first to second, both ends included, so two neighbours give a path
// of two cells.
struct PathCase {
  const char* name;
  std::array<std::string_view, 6> rows;
  Cell first, second;
  std::vector<Cell> path;  // Empty: no connection.
};

class PathSearchTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathSearchTest, FindsTheChosenPath) {
  const PathCase& test = GetParam();
  // The whole path is compared, not just its length, so the cases also fix which of several
  // equally short paths is chosen.
  EXPECT_EQ(findPath(gridOf(test.rows), test.first, test.second), test.path);
}

// Ties are settled by comparing steps, with right the greatest, then left, down and up. Around the
// card in column 2, right-down-down-left beats left-down-down-right at the first step, although
// both take five cells. The case names become test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Boards, PathSearchTest,
    ::testing::Values(PathCase{"SideBySide",
                               {"........", ".AABCDE.", ".FGHIJK.", ".LBCDEF.", ".GHIJKL.", "........"},
                               {2, 2},
                               {2, 3},
                               {{2, 2}, {2, 3}}},
                      PathCase{"StraightOverEmptyCells",
                               {"........", ".A...AB.", ".CDEFGH.", ".IJKLBC.", ".DEFGHI.", "........"},
                               {2, 2},
                               {2, 6},
                               {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}}},
                      PathCase{"RoundTheTopRingWithTwoTurns",
                               {"........", ".ABCDAE.", ".FGHIJK.", ".LBCDEF.", ".GHIJKL.", "........"},
                               {2, 2},
                               {2, 6},
                               {{2, 2}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 6}}},
                      PathCase{"OnlyThreeTurnsWouldJoinThem",
                               {"........", ".BAC....", ".DEFGHI.", ".JKLBCD.", ".EFGHIA.", "........"},
                               {2, 3},
                               {5, 7},
                               {}},
                      PathCase{"DifferentMarksAreNeverSearched",
                               {"........", ".AB.....", ".CDEFGH.", ".IJKLAB.", ".CDEFGH.", "........"},
                               {2, 2},
                               {2, 3},
                               {}},
                      PathCase{"CornerTieRightThenDownBeatsDownThenRight",
                               {"........", ".A.BCDE.", "..AFGHI.", ".JKLBCD.", ".EFGHIJ.", "........"},
                               {2, 2},
                               {3, 3},
                               {{2, 2}, {2, 3}, {3, 3}}},
                      PathCase{"OfTwoZigzagsTheOneThatStartsRightWins",
                               {"........", ".A.BCDE.", "....GHI.", ".J.AKLB.", ".CDEFGH.", "........"},
                               {2, 2},
                               {4, 4},
                               {{2, 2}, {2, 3}, {3, 3}, {4, 3}, {4, 4}}},
                      PathCase{"AroundACardBetweenThemTheLaterSideWins",
                               {"........", ".A......", ".B......", ".A......", "........", "........"},
                               {2, 2},
                               {4, 2},
                               {{2, 2}, {2, 3}, {3, 3}, {4, 3}, {4, 2}}},
                      PathCase{"ACardBlocksAndTheEdgeEndsTheBoard",
                               {"A.......", "B.......", "A.......", "........", "........", "........"},
                               {1, 1},
                               {3, 1},
                               {{1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 1}}},
                      PathCase{"TheSameCardTwiceIsNoPair",
                               {"........", ".A......", "........", "........", ".....A..", "........"},
                               {2, 2},
                               {2, 2},
                               {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain search to hold the real one to: every path of at most three straight runs, written out run by run, the
// shortest winning and, of equally short ones, the greatest in the order of their steps up, down, left, right.
std::vector<Cell> plainSearch(const Grid& grid, Cell first, Cell second) {
  // The check for 0 is needed because two empty cells would otherwise count as equal marks.
  if (first == second || grid.at(first) == 0 || grid.at(first) != grid.at(second)) return {};
  // The order matters twice: a later entry wins a tie, and halving the index gives the axis, 0 for
  // up and down, 1 for left and right.
  constexpr Cell kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  std::vector<Cell> best;
  std::vector<int> bestSteps;
  std::vector<Cell> path{first};
  std::vector<int> steps;
  auto consider = [&] {
    // Vectors compare element by element, so the first differing step decides between paths of one
    // length. An empty best means that nothing has been found yet, as a found path has at least
    // two cells.
    if (best.empty() || path.size() < best.size() || (path.size() == best.size() && steps > bestSteps)) {
      best = path;
      bestSteps = steps;
    }
  };
  // Extends the path by one straight run in each direction that leaves the last run's axis.
  std::function<void(int)> runs = [&](int left) {
    for (int direction = 0; direction < 4; ++direction) {
      // Going on along the same axis would either double back or split one straight run in two,
      // which would use up a run without a turn.
      if (!steps.empty() && (direction / 2) == (steps.back() / 2)) continue;
      const std::size_t size = path.size();
      // The run grows by one cell per round, and a turn is tried at each empty cell on the way, so
      // no corner position is left out.
      for (Cell at = path.back();;) {
        at = {at.row + kSteps[direction].row, at.column + kSteps[direction].column};
        if (!Grid::inside(at)) break;
        path.push_back(at);
        steps.push_back(direction);
        // This comes before the test for a blocking card, because the target holds a card itself
        // and would otherwise stop the run.
        if (at == second) {
          consider();
          break;
        }
        if (grid.at(at) != 0) break;
        // Recursion happens with the current cell still on the path. The inner call cuts the path
        // back to this length, so the loop can go on straight from here.
        if (left > 1) runs(left - 1);
      }
      // Drops the cells of this run, so that the next direction starts from the same corner. The
      // size is at least 1, since the first cell is never removed, so the subtraction cannot wrap.
      path.resize(size);
      steps.resize(size - 1);
    }
  };
  // Three runs mean at most two turns.
  runs(3);
  return best;
}

TEST(ConnectPairsPathTest, AgreesWithAPlainSearchOnRandomBoards) {
  // The fixed seed gives the same boards on each run, so a failure can be found again from its
  // board and probe numbers.
  engine::Random random(20260108);
  int joined = 0;
  for (int board = 0; board < 3000; ++board) {
    // From nearly full to nearly empty, with few marks so that pairs are common.
    const int emptyPercent = random.between(0, 95);
    Grid grid;
    for (int row = 1; row <= Grid::kRows; ++row) {
      for (int column = 1; column <= Grid::kColumns; ++column) {
        if (random.between(1, 100) > emptyPercent)
          grid.set({row, column}, static_cast<char>('A' + random.between(0, 3)));
      }
    }
    std::vector<Cell> cards;
    for (int row = 1; row <= Grid::kRows; ++row) {
      for (int column = 1; column <= Grid::kColumns; ++column) {
        if (grid.at({row, column})) cards.push_back({row, column});
      }
    }
    // With no card at all the index range below would run from 0 to -1.
    if (cards.size() < 2) continue;
    for (int probe = 0; probe < 20; ++probe) {
      // Mostly two cards, so that the marks often agree; now and then any two cells.
      const bool anyCells = random.between(1, 10) == 1;
      const Cell first = anyCells ? Cell{random.between(1, Grid::kRows), random.between(1, Grid::kColumns)}
                                  : cards[static_cast<std::size_t>(random.between(0, std::ssize(cards) - 1))];
      const Cell second = anyCells ? Cell{random.between(1, Grid::kRows), random.between(1, Grid::kColumns)}
                                   : cards[static_cast<std::size_t>(random.between(0, std::ssize(cards) - 1))];
      const std::vector<Cell> expected = plainSearch(grid, first, second);
      ASSERT_EQ(findPath(grid, first, second), expected) << "board " << board << " probe " << probe;
      // Adds 1 for a joined pair and 0 otherwise. Without this count the test could pass on empty
      // answers alone.
      joined += !expected.empty();
    }
  }
  EXPECT_GT(joined, 4000) << "the boards must join many pairs for the comparison to mean something";
}

// The block's layout seen the same whichever of its four ways it was turned.
std::string layoutKey(const Grid& grid) {
  // Builds the 24 letters of the block for each of the four ways and keeps the smallest string, so
  // mirrored layouts share one key.
  std::string best;
  for (int way = 0; way < 4; ++way) {
    std::string key;
    for (int r = 0; r < 4; ++r) {
      // Bit 0 of the way flips the rows and bit 1 the columns; way 3 does both, which is a half
      // turn. With rows flipped, r from 0 to 3 reads rows 5 down to 2; with columns flipped, c
      // from 0 to 5 reads columns 7 down to 2.
      for (int c = 0; c < 6; ++c) key += grid.at({way & 1 ? 5 - r : r + 2, way & 2 ? 7 - c : c + 2});
    }
    if (best.empty() || key < best) best = key;
  }
  return best;
}

CategoryWords categories() {
  return [](std::string_view name) -> WordList {
    if (name == "upper_alphabets")
      return {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
              "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    if (name == "lower_alphabets")
      return {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
              "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
    // Eleven shapes are one short of the twelve words a board needs, so a pool of shapes has to be
    // filled up with one capital. "cylinder" stands out of order, which gives the sorting
    // something to do.
    if (name == "shapes")
      return {"circle",    "cone",   "cube", "diamond",  "heart",   "oval",
              "rectangle", "square", "star", "triangle", "cylinder"};
    // "orange" is in this list and in the fruits, so a pool of both has a duplicate to drop.
    if (name == "colors") return {"red", "orange", "blue"};
    if (name == "fruits") return {"apple", "orange", "pear"};
    return {};
  };
}

WordPool poolOf(std::vector<std::string> labels, engine::Random& random) {
  return WordPool::make(labels, categories(), random);
}

TEST(ConnectPairsBoardTest, EveryLayoutIsUsedOnceBeforeAnyAgain) {
  engine::Random random(3);
  Board board(poolOf({"SHAPES"}, random));
  std::set<std::string> layouts;
  for (int deal = 0; deal < 10; ++deal) {
    board.deal(random);
    std::map<char, int> counts;
    for (int r = 1; r <= 6; ++r) {
      for (int c = 1; c <= 8; ++c) {
        const char mark = board.marks().at({r, c});
        if (!Grid::inBlock({r, c})) {
          EXPECT_EQ(mark, 0) << "the ring is empty";
        }
        if (mark) ++counts[mark];
      }
    }
    // Twelve marks with two cards each make 24 cards, as many as the four by six block has cells.
    EXPECT_EQ(counts.size(), 12u);
    EXPECT_TRUE(std::ranges::all_of(counts, [](const auto& count) { return count.second == 2; }));
    // A set keeps equal keys once, so ten entries after ten deals mean that no layout came back,
    // not even mirrored.
    layouts.insert(layoutKey(board.marks()));
  }
  EXPECT_EQ(layouts.size(), 10u);
}

TEST(ConnectPairsWordsTest, PoolsAreTheWordsOnceInByteOrderFilledWithCapitals) {
  engine::Random random(5);
  const WordPool shapes = poolOf({"SHAPES"}, random);
  ASSERT_EQ(shapes.words().size(), 12u);
  // Only the eleven shapes are sorted. The capital is added after them, though in byte order it
  // would come before any small letter.
  EXPECT_TRUE(std::is_sorted(shapes.words().begin(), shapes.words().begin() + 11));
  EXPECT_EQ(shapes.words().back().size(), 1u);
  EXPECT_TRUE(std::isupper(static_cast<unsigned char>(shapes.words().back()[0])));

  const WordPool family = poolOf({"FAMILY"}, random);
  EXPECT_EQ(family.words().size(), 12u);
  EXPECT_EQ(std::set<std::string>(family.words().begin(), family.words().end()).size(), 12u) << "no capital twice";
  EXPECT_EQ(ownPictures().at("baby"), WordList{"baby_7.png"});

  const WordPool mixed = poolOf({"COLORS", "FRUITS", "BODY"}, random);
  EXPECT_EQ(std::ranges::count(mixed.words(), "orange"), 1);
  EXPECT_TRUE(mixed.colorsPicked());
  EXPECT_FALSE(family.colorsPicked());
}

TEST(ConnectPairsWordsTest, AnAlphabetBoardDrawsTwiceAndThenUsesTheWholePoolAgain) {
  engine::Random random(8);
  Board board(poolOf({"ALPHABETS"}, random));
  std::set<std::string> seen;
  for (int deal = 0; deal < 2; ++deal) {
    board.deal(random);
    // insert reports false for a word already there, so this covers repeats within a board and
    // between the two boards.
    for (char mark = 'A'; mark <= 'L'; ++mark) EXPECT_TRUE(seen.insert(board.wordOf(mark)).second);
  }
  board.deal(random);
  std::set<std::string> third;
  for (char mark = 'A'; mark <= 'L'; ++mark) third.insert(board.wordOf(mark));
  EXPECT_EQ(third.size(), 12u);
  // Two boards of twelve use 24 of the 26 letters. Fewer than twelve known words on the third
  // board means that at least one of the two unused letters came up, which rests on the fixed
  // seed.
  EXPECT_LT(std::ranges::count_if(third, [&](const std::string& word) { return seen.contains(word); }), 12)
      << "the third board draws from the whole pool, not from the two words left over";
}

// Every cell of a mark, in the block.
std::vector<Cell> cellsOf(const Grid& grid, char mark) {
  std::vector<Cell> cells;
  for (int r = 2; r <= 5; ++r) {
    for (int c = 2; c <= 7; ++c) {
      if (grid.at({r, c}) == mark) cells.push_back({r, c});
    }
  }
  return cells;
}

// Connects every pair that a path joins now, until the board is empty; gives the gold paid.
int clear(Board& board) {
  int gold = 0;
  // A pair that is blocked now can be freed by a later one, hence the repeated sweeps. Twelve are
  // enough as long as each sweep removes at least one pair.
  for (int sweep = 0; sweep < 12; ++sweep) {
    for (char mark = 'A'; mark <= 'L'; ++mark) {
      const std::vector<Cell> cells = cellsOf(board.marks(), mark);
      if (cells.size() != 2) continue;
      board.touch(cells[0]);
      const Touch touch = board.touch(cells[1]);
      // A miss clears the selection, so the next mark can start with a fresh first touch.
      if (touch.kind != Touch::Kind::Connected) continue;
      const Payment paid = board.connectFinished(touch.mark);
      gold += paid.gold;
      // The payment must report a cleared board for the last pair and for none before it.
      EXPECT_EQ(paid.boardCleared, board.pairsFinished() == Board::kPairs);
    }
  }
  return gold;
}

// The two cards of the first mark that a path joins now.
std::vector<Cell> connectable(const Board& board) {
  for (char mark = 'A'; mark <= 'L'; ++mark) {
    std::vector<Cell> cells = cellsOf(board.marks(), mark);
    if (cells.size() == 2 && !findPath(board.marks(), cells[0], cells[1]).empty()) return cells;
  }
  return {};
}

TEST(ConnectPairsBoardTest, TouchesSelectDeselectMissAndConnect) {
  engine::Random random(13);
  Board board(poolOf({"SHAPES"}, random));
  board.deal(random);
  EXPECT_EQ(board.touch({1, 1}).kind, Touch::Kind::Ignored) << "the ring holds no card";
  EXPECT_EQ(board.touch({2, 2}).kind, Touch::Kind::Selected);
  EXPECT_EQ(board.touch({2, 2}).kind, Touch::Kind::Deselected);

  const std::vector<Cell> pair = connectable(board);
  ASSERT_EQ(pair.size(), 2u);
  const char mark = board.marks().at(pair[0]);
  // Any mark other than the pair's will do: "A", or "B" if the pair is "A" itself. The index 0 is
  // valid because nothing has been connected since the deal.
  const Cell stranger = cellsOf(board.marks(), mark == 'A' ? 'B' : 'A')[0];
  board.touch(pair[0]);
  EXPECT_EQ(board.touch(stranger).kind, Touch::Kind::Missed) << "different words never connect";
  EXPECT_EQ(board.touch(stranger).kind, Touch::Kind::Selected) << "a miss clears the selection";
  // The stranger is selected at this point; touching it again deselects it, so that the pair below
  // starts from nothing.
  board.touch(stranger);

  board.touch(pair[0]);
  const Touch connected = board.touch(pair[1]);
  ASSERT_EQ(connected.kind, Touch::Kind::Connected);
  EXPECT_EQ(connected.path.front(), pair[0]);
  EXPECT_EQ(connected.path.back(), pair[1]);
  EXPECT_EQ(connected.word, board.wordOf(mark));
  // The marks are gone as soon as the second card is touched, before connectFinished is called.
  EXPECT_EQ(board.marks().at(pair[0]), 0);
  EXPECT_EQ(board.touch(pair[0]).kind, Touch::Kind::Ignored) << "a connected card stops listening";
}

TEST(ConnectPairsBoardTest, AConnectedPairIsPaidOnceAndTwelveClearTheBoard) {
  engine::Random random(21);
  Board board(poolOf({"SHAPES"}, random));
  board.deal(random);
  const std::vector<Cell> a = connectable(board);
  ASSERT_EQ(a.size(), 2u);
  board.touch(a[0]);
  const Touch pair = board.touch(a[1]);
  ASSERT_EQ(pair.kind, Touch::Kind::Connected);
  EXPECT_EQ(board.connectFinished(pair.mark).gold, Board::kPairGold);
  EXPECT_EQ(board.connectFinished(pair.mark).gold, 0) << "a second end of the same animation pays nothing";
  // 'L' + 1 is 'M', just past the twelve marks of a board.
  EXPECT_EQ(board.connectFinished('L' + 1).gold, 0);
  EXPECT_EQ(board.pairsFinished(), 1);

  // One of the twelve pairs is already paid, so eleven remain. clear() skips the paid one because
  // its cells are gone.
  EXPECT_EQ(clear(board), 11 * Board::kPairGold);
  EXPECT_EQ(board.pairsFinished(), Board::kPairs);
}

TEST(ConnectPairsHintTest, MarksTheFirstPairLeftAndDropsAtMostWhatATickMayTry) {
  Hint hint;
  hint.restart();
  Grid grid = gridOf({"........", ".ABCDEF.", ".GHIJKL.", ".ABCDEF.", ".GHIJKL.", "........"});
  // Starting at 1 makes this one tick short of the full count, so the next tick is the one that
  // shows the pair.
  for (int second = 1; second < Hint::kSeconds; ++second) EXPECT_FALSE(hint.tick(grid));
  EXPECT_EQ(hint.tick(grid), (std::array<Cell, 2>{Cell{2, 2}, Cell{4, 2}}));
  for (int second = 1; second < Hint::kSeconds; ++second) hint.tick(grid);
  EXPECT_TRUE(hint.tick(grid)) << "shown again while the pair lasts";

  // "A" to "G" connected: seven tried, five left, so that tick shows nothing and the next one shows "H".
  grid = gridOf({"........", "........", ".H.IJKL.", "........", ".H.IJKL.", "........"});
  // Starts at 0 and so includes the tick that ends the countdown, which must show nothing here. A
  // whole new countdown then passes before "H" appears.
  for (int second = 0; second < Hint::kSeconds; ++second) EXPECT_FALSE(hint.tick(grid));
  for (int second = 1; second < Hint::kSeconds; ++second) hint.tick(grid);
  EXPECT_EQ(hint.tick(grid), (std::array<Cell, 2>{Cell{3, 2}, Cell{5, 2}}));
}

TEST(ConnectPairsHintTest, APairMayBeMarkedThoughNoPathJoinsIt) {
  Hint hint;
  hint.restart();
  const Grid grid = gridOf({"........", ".BAC....", ".DEFGHI.", ".JKLBCD.", ".EFGHIA.", "........"});
  for (int second = 1; second < Hint::kSeconds; ++second) hint.tick(grid);
  // The hint goes by equal marks alone. These two cards would need three turns.
  EXPECT_EQ(hint.tick(grid), (std::array<Cell, 2>{Cell{2, 3}, Cell{5, 7}}));
  EXPECT_TRUE(findPath(grid, {2, 3}, {5, 7}).empty());
}

TEST(ConnectPairsHintTest, AConnectedPairRestartsTheCountdown) {
  engine::Random random(2);
  Board board(poolOf({"SHAPES"}, random));
  board.deal(random);
  for (int second = 0; second < 10; ++second) board.hintTick();
  const std::vector<Cell> a = cellsOf(board.marks(), board.marks().at({2, 2}));
  board.touch(a[0]);
  // That this pair can be joined straight after the deal depends on the seed.
  ASSERT_EQ(board.touch(a[1]).kind, Touch::Kind::Connected);
  EXPECT_EQ(board.hint().secondsLeft(), Hint::kSeconds);
}

TEST(ConnectPairsHintTest, EveryBoardStartsWithEveryMark) {
  engine::Random random(34);
  Board board(poolOf({"SHAPES"}, random));
  board.deal(random);
  // Connect pairs until "A" has gone, so that the next hint drops it from the list.
  for (int sweep = 0; sweep < 12 && cellsOf(board.marks(), 'A').size() == 2; ++sweep) {
    // Both loops stop once "A" is gone, so that other pairs stay on the board for the hint to
    // show.
    for (char mark = 'A'; mark <= 'L' && cellsOf(board.marks(), 'A').size() == 2; ++mark) {
      const std::vector<Cell> cells = cellsOf(board.marks(), mark);
      if (cells.size() != 2) continue;
      board.touch(cells[0]);
      board.touch(cells[1]);
    }
  }
  ASSERT_TRUE(cellsOf(board.marks(), 'A').empty());
  std::optional<std::array<Cell, 2>> marked;
  // Each connection restarts the countdown, so a full count is needed, and marked ends up with the
  // answer of the last tick.
  for (int second = 0; second < Hint::kSeconds; ++second) marked = board.hintTick();
  ASSERT_TRUE(marked);
  EXPECT_NE(board.marks().at((*marked)[0]), 'A');

  // Deals over a board that still has cards; the hint's list and countdown must both start anew.
  board.deal(random);
  for (int second = 0; second < Hint::kSeconds; ++second) marked = board.hintTick();
  ASSERT_TRUE(marked);
  EXPECT_EQ(board.marks().at((*marked)[0]), 'A') << "the next board hints from the first mark again";
  EXPECT_EQ(board.marks().at((*marked)[1]), 'A');
}

TEST(ConnectPairsBoardTest, RowsFallFromTheBottomAndEveryCardHasItsTurn) {
  engine::Random random(1);
  Board board(poolOf({"SHAPES"}, random));
  for (int deal = 0; deal < 8; ++deal) {
    board.deal(random);
    std::set<int> firstRow, lastRow;
    for (int c = 2; c <= 7; ++c) {
      firstRow.insert(board.fallDelay({5, c}));
      lastRow.insert(board.fallDelay({2, c}));
    }
    EXPECT_EQ(*firstRow.begin(), 900) << "the bottom row's first card falls first";
    // Each row higher up waits 200 longer, so the top row, three above the bottom one, starts at
    // 900 + 600 = 1500.
    EXPECT_EQ(*lastRow.begin(), 900 + 3 * 200);
    // Within a row the six cards add at most five more steps of 200, which gives 2500 as the
    // latest start.
    EXPECT_LE(*lastRow.rbegin(), 900 + (3 + 5) * 200);
  }
}

}  // namespace
}  // namespace app::unit::connect_pairs
