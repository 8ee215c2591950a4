/*
 * Spells a word letter by letter and keeps the blocks that still hide its picture. newWord() must
 * come first: it resets the place in the word and lays a shuffled list of block indexes. choose()
 * then either moves on one letter or takes a batch of blocks from the end of that list, so a block
 * is given out once.
 */
#include "src/unit/u_01_05_0106_spell_reveal/spell_reveal.hpp"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <utility>

#include "src/unit/chance.hpp"

namespace app::unit::spell_reveal {

const std::vector<BlockCell>& discCells() {
  static const std::vector<BlockCell> cells = [] {
    // Cell centres 60 apart round the middle; the disc's radius is 286.
    std::vector<BlockCell> inside;
    for (int row = 1; row <= 10; ++row) {
      for (int column = 1; column <= 10; ++column) {
        // Row 1 has y = -270, where x = 90 still fits (81000 against 81796) and x = 150 does not:
        // four cells.
        const double x = (column - 5.5) * 60, y = (row - 5.5) * 60;
        if (x * x + y * y <= 286.0 * 286.0) inside.push_back({row, column});
      }
    }
    return inside;
  }();
  return cells;
}

const std::string& SpellReveal::newWord(engine::Random& random) {
  word_ = words_.randomWord(random);
  placed_ = 0;
  blocks_.resize(discCells().size());
  std::iota(blocks_.begin(), blocks_.end(), 0);
  shuffle(blocks_, random);
  return word_;
}

std::vector<int> SpellReveal::fall() {
  // A three-letter word loses 33, 33 and then the last 10 of 76; later falls are empty. The lower
  // bound of 1 avoids dividing by zero.
  const int count =
      std::min(100 / static_cast<int>(std::max<std::size_t>(word_.size(), 1)), static_cast<int>(blocks_.size()));
  std::vector<int> fallen(blocks_.rbegin(), blocks_.rbegin() + count);
  blocks_.resize(blocks_.size() - static_cast<std::size_t>(count));
  return fallen;
}

std::vector<int> SpellReveal::clearBlocks() { return std::exchange(blocks_, {}); }

int SpellReveal::target() const {
  // Also covers an empty word, and keeps the index below inside the word.
  if (finished()) return 0;
  // Both 'c' and 'C' give 99 - 96 = 3. A space gives -64, which the next line turns back into 32.
  const int code = std::tolower(static_cast<unsigned char>(word_[static_cast<std::size_t>(placed_)])) - 96;
  return code <= 0 ? code + 96 : code;  // A space keeps its own character code.
}

std::vector<Choice> SpellReveal::makeChoices(engine::Random& random) const {
  const int right = target();
  std::vector<int> pool(26);
  std::iota(pool.begin(), pool.end(), 1);
  // Removes nothing when a space is due, as the pool holds only 1 to 26.
  std::erase(pool, right);
  std::vector<Choice> choices{{.index = right, .upper = coinToss(random)}};
  while (static_cast<int>(choices.size()) < choiceCount_ && !pool.empty()) {
    const auto taken = pool.begin() + random.between(0, static_cast<int>(pool.size()) - 1);
    choices.push_back({.index = *taken, .upper = coinToss(random)});
    pool.erase(taken);
  }
  shuffle(choices, random);
  return choices;
}

std::optional<Pick> SpellReveal::choose(int index) {
  if (word_.empty() || finished()) return std::nullopt;
  // placed_ stays, so the same letter is still wanted after a wrong choice.
  if (index != target()) return Pick{.fallen = fall()};
  ++placed_;
  return Pick{.verdict = Verdict::Right, .finished = finished()};
}

}  // namespace app::unit::spell_reveal
