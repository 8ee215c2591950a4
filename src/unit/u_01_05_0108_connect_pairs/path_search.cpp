#include "src/unit/u_01_05_0108_connect_pairs/path_search.hpp"

#include <algorithm>

namespace app::unit::connect_pairs {
namespace {

constexpr int kMostTurns = 2;

struct Search {
  const Grid& grid;
  Cell goal;
  std::vector<Cell> path;
  std::vector<Cell> best;

  // Depth first over simple paths; every path that reaches the goal is weighed, the later of equal ones winning.
  void from(Cell at, Cell previous, int turns) {
    constexpr Cell kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // Up, down, left, right.
    for (const Cell step : kSteps) {
      const Cell next{at.row + step.row, at.column + step.column};
      if (!Grid::inside(next) || std::ranges::find(path, next) != path.end()) continue;
      if (next != goal && grid.at(next) != 0) continue;
      // The axis changes when the cell before this one lies off the line of the step.
      const bool vertical = step.column == 0;
      const bool turn = vertical ? previous.column != next.column : previous.row != next.row;
      if (turns + turn > kMostTurns) continue;
      path.push_back(next);
      if (next == goal) {
        if (best.empty() || path.size() <= best.size()) best = path;
      } else {
        from(next, at, turns + turn);
      }
      path.pop_back();
    }
  }
};

}  // namespace

std::vector<Cell> findPath(const Grid& grid, Cell first, Cell second) {
  if (first == second || grid.at(first) == 0 || grid.at(first) != grid.at(second)) return {};
  Search search{.grid = grid, .goal = second, .path = {first}};
  search.from(first, first, 0);
  return search.best;
}

}  // namespace app::unit::connect_pairs
