#pragma once

#include <array>

namespace app::unit::connect_pairs {

// A cell of the board, counted from 1: row 1 at the top, column 1 at the left.
struct Cell {
  int row = 0;
  int column = 0;

  friend bool operator==(const Cell&, const Cell&) = default;
};

// The board's marks: "A" to "L" for the cards of the twelve words, 0 for an empty cell. The 4 by 6 block of cards
// lies inside a ring of cells that are always empty, so paths may run round the block.
class Grid {
 public:
  static constexpr int kRows = 6;
  static constexpr int kColumns = 8;

  static bool inside(Cell cell) {
    return cell.row >= 1 && cell.row <= kRows && cell.column >= 1 && cell.column <= kColumns;
  }
  static bool inBlock(Cell cell) {
    return cell.row >= 2 && cell.row <= kRows - 1 && cell.column >= 2 && cell.column <= kColumns - 1;
  }

  char at(Cell cell) const { return marks_[cell.row - 1][cell.column - 1]; }
  void set(Cell cell, char mark) { marks_[cell.row - 1][cell.column - 1] = mark; }

 private:
  std::array<std::array<char, kColumns>, kRows> marks_{};
};

}  // namespace app::unit::connect_pairs
