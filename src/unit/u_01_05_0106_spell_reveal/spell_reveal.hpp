#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "src/unit/letter_words.hpp"
#include "src/unit/verdict.hpp"

namespace app::unit::spell_reveal {

// A cell of the 10 by 10 grid over the picture, from 1 at the top left.
struct BlockCell {
  int row = 0;
  int column = 0;
};

// The cells whose centres lie within the disc over the picture: 76, in rows of 4, 6, 8, 10, 10, 10, 10, 8, 6, 4.
const std::vector<BlockCell>& discCells();

// A letter to choose: its number (1 for a or A), or kSpace; and the case it is shown in.
struct Choice {
  int index = 0;
  bool upper = false;
};

struct Pick {
  Verdict verdict = Verdict::Wrong;
  std::vector<int> fallen;  // Wrong: the blocks that fall away.
  bool finished = false;    // Right: it was the word's last letter.
};

// The rules of spelling a word to uncover its picture: one letter at a time among distinct choices, exactly one of
// them right whatever its case; a batch of blocks falls when the blocks have landed and after every wrong choice.
class SpellReveal {
 public:
  static constexpr int kSpace = 32;

  // Six choices on screens at least 1385 units wide, else four.
  static int choiceCountFor(double actualWidth) { return actualWidth >= 1385 ? 6 : 4; }

  SpellReveal(LetterWords words, int choiceCount) : words_(std::move(words)), choiceCount_(choiceCount) {}

  // Any letter, then any word of it. The blocks are laid anew, in shuffled order.
  const std::string& newWord(engine::Random& random);
  const std::string& word() const { return word_; }
  // Indexes into discCells, in the order they fly in; falls take from the end.
  const std::vector<int>& blocks() const { return blocks_; }

  // 100 / the word's length blocks, or what is left: a two-letter word loses 50.
  std::vector<int> fall();
  // The finished word clears the board.
  std::vector<int> clearBlocks();

  int lettersPlaced() const { return placed_; }
  bool finished() const { return placed_ == static_cast<int>(word_.size()); }
  // The letter number of the next character, or kSpace.
  int target() const;
  std::vector<Choice> makeChoices(engine::Random& random) const;
  // Nothing once the word is finished.
  std::optional<Pick> choose(int index);

 private:
  LetterWords words_;
  int choiceCount_;
  std::string word_;
  std::vector<int> blocks_;
  int placed_ = 0;
};

}  // namespace app::unit::spell_reveal
