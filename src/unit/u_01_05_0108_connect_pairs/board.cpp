#include "src/unit/u_01_05_0108_connect_pairs/board.hpp"

#include "src/unit/chance.hpp"
#include "src/unit/u_01_05_0108_connect_pairs/path_search.hpp"

namespace app::unit::connect_pairs {

void Board::deal(engine::Random& random) {
  if (std::ssize(unused_) < kPairs) unused_ = pool_.words();  // What is left over is dropped.
  shuffle(unused_, random);
  for (std::string& word : words_) {
    word = std::move(unused_.back());
    unused_.pop_back();
  }
  grid_ = maps_.deal(random);
  fallPattern_ = random.between(1, 4);
  selected_.reset();
  connecting_.clear();
  pairsFinished_ = 0;
  hint_.restart();
}

int Board::fallDelay(Cell card) const {
  // Rows fall from the bottom one up; within a row, from both edges inwards, from the middle outwards, from the left
  // or from the right.
  const int wave = Grid::kRows - card.row;
  const int c = card.column;
  int order = 1;
  switch (fallPattern_) {
    case 1: order = c <= 4 ? c - 1 : 8 - c; break;
    case 2: order = c <= 4 ? 5 - c : c - 4; break;
    case 3: order = c - 1; break;
    default: order = 8 - c; break;
  }
  return 900 + (wave - 1 + order - 1) * 200;
}

Touch Board::touch(Cell cell) {
  if (!Grid::inBlock(cell) || grid_.at(cell) == 0) return {};
  if (!selected_) {
    selected_ = cell;
    return {.kind = Touch::Kind::Selected, .first = cell};
  }
  const Cell first = *selected_;
  selected_.reset();
  if (first == cell) return {.kind = Touch::Kind::Deselected, .first = cell};

  std::vector<Cell> path = findPath(grid_, first, cell);
  if (path.empty()) return {.kind = Touch::Kind::Missed, .first = first, .second = cell};

  // Both cells are empty from now on, for later searches and for the hint, while the animation runs.
  const char mark = grid_.at(first);
  grid_.set(first, 0);
  grid_.set(cell, 0);
  connecting_.insert(mark);
  hint_.pairConnected();
  return {.kind = Touch::Kind::Connected,
          .first = first,
          .second = cell,
          .path = std::move(path),
          .mark = mark,
          .word = wordOf(mark)};
}

Payment Board::connectFinished(char mark) {
  if (connecting_.erase(mark) == 0) return {};
  ++pairsFinished_;
  return {.gold = kPairGold, .boardCleared = pairsFinished_ == kPairs};
}

}  // namespace app::unit::connect_pairs
