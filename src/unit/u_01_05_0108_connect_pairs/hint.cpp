#include "src/unit/u_01_05_0108_connect_pairs/hint.hpp"

namespace app::unit::connect_pairs {
namespace {

std::optional<std::array<Cell, 2>> findPair(const Grid& grid, char mark) {
  std::array<Cell, 2> found;
  int count = 0;
  for (int row = 2; row <= Grid::kRows - 1; ++row) {
    for (int column = 2; column <= Grid::kColumns - 1; ++column) {
      if (grid.at({row, column}) == mark && count < 2) found[count++] = {row, column};
    }
  }
  if (count < 2) return std::nullopt;
  return found;
}

}  // namespace

void Hint::restart() {
  marks_ = "ABCDEFGHIJKL";
  countdown_ = kSeconds;
}

std::optional<std::array<Cell, 2>> Hint::tick(const Grid& grid) {
  if (--countdown_ > 0) return std::nullopt;
  countdown_ = kSeconds;
  // A tick gives up once it has tried more marks than are left, so one tick drops at most about half the list.
  int tried = 0;
  while (!marks_.empty()) {
    ++tried;
    if (auto pair = findPair(grid, marks_.front())) return pair;  // It stays first: shown again while it lasts.
    marks_.erase(0, 1);
    if (tried > static_cast<int>(marks_.size())) break;
  }
  return std::nullopt;
}

}  // namespace app::unit::connect_pairs
