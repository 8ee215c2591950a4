#pragma once

#include <array>
#include <optional>
#include <string>

#include "src/unit/u_01_05_0108_connect_pairs/grid.hpp"

namespace app::unit::connect_pairs {

// After 15 seconds without a connected pair, the two cards of a mark still on the board are marked with hearts:
// the first mark of a list that loses from its front the marks whose pair has gone. The pair may be one that no path
// can join yet.
class Hint {
 public:
  static constexpr int kSeconds = 15;

  // Every board starts with the full list "A" to "L", so later boards keep their hints.
  void restart();
  void pairConnected() { countdown_ = kSeconds; }

  // One second has passed; the two cards to mark, when a hint is due and one is found.
  std::optional<std::array<Cell, 2>> tick(const Grid& grid);

  int secondsLeft() const { return countdown_; }

 private:
  std::string marks_;  // Still to consider, in order.
  int countdown_ = kSeconds;
};

}  // namespace app::unit::connect_pairs
