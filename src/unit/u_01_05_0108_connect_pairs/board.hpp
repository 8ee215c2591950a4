#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "src/unit/u_01_05_0108_connect_pairs/card_maps.hpp"
#include "src/unit/u_01_05_0108_connect_pairs/grid.hpp"
#include "src/unit/u_01_05_0108_connect_pairs/hint.hpp"
#include "src/unit/u_01_05_0108_connect_pairs/word_pool.hpp"

namespace app::unit::connect_pairs {

// What a touch on a cell did.
struct Touch {
  enum class Kind { Ignored, Selected, Deselected, Missed, Connected };
  Kind kind = Kind::Ignored;
  Cell first, second;      // Missed and Connected: the two cards; Selected and Deselected: the card in `first`.
  std::vector<Cell> path;  // Connected: from the first card to the second.
  char mark = 0;           // Connected: the pair's mark, which names it when its animation ends.
  std::string word;        // Connected: the pair's word, to speak and count as heard.
};

// What the end of a connect animation pays.
struct Payment {
  int gold = 0;
  bool boardCleared = false;  // Then the board pays kClearedGold more and celebrates before the next deal.
};

// The rules of connecting pairs of picture cards: twelve words on 24 cards, two selected cards that connect when a
// path of at most two turns joins them, two gold a pair and more for a cleared board, and the hint.
class Board {
 public:
  static constexpr int kPairs = 12;
  static constexpr int kPairGold = 2;
  static constexpr int kClearedGold = 18;

  explicit Board(WordPool pool) : pool_(std::move(pool)) {}

  // A new board: twelve words from what the visit has not yet used, a layout, and the deal's pattern.
  void deal(engine::Random& random);

  const Grid& marks() const { return grid_; }
  const std::string& wordOf(char mark) const { return words_[static_cast<std::size_t>(mark - 'A')]; }
  // How long a card waits before it falls into its place.
  int fallDelay(Cell card) const;

  Touch touch(Cell cell);
  // A pair's connect animation has reached its end. Each connected pair pays once, whenever and however often this
  // is called for it.
  Payment connectFinished(char mark);

  std::optional<std::array<Cell, 2>> hintTick() { return hint_.tick(grid_); }
  const Hint& hint() const { return hint_; }
  int pairsFinished() const { return pairsFinished_; }

 private:
  WordPool pool_;
  WordList unused_;  // What later boards draw from before the pool is used again.
  MapDeck maps_;
  Hint hint_;
  Grid grid_;
  std::array<std::string, kPairs> words_;
  int fallPattern_ = 1;
  std::optional<Cell> selected_;
  std::set<char> connecting_;  // Connected pairs whose animation has not yet been paid.
  int pairsFinished_ = 0;
};

}  // namespace app::unit::connect_pairs
