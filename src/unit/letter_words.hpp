#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"

namespace app::unit {

using WordList = std::vector<std::string>;

// A word as the lessons handle it: every space written "_" ("ice_cream"). It is what is spoken, looked up among the
// pictures and, in most lessons, counted in the word record.
std::string keyForm(std::string_view word);

// The catalogue's 26 game-word lists by initial letter, A first. Made only from 26 lists that all hold a word, and
// three different words at least, so a lesson can always draw a word of any letter and offer others beside it.
class LetterWords {
 public:
  static std::optional<LetterWords> from(std::vector<WordList> lists);

  const WordList& of(int letter) const { return lists_[static_cast<std::size_t>(letter - 1)]; }  // 1 to 26.
  const std::string& randomWord(int letter, engine::Random& random) const;
  // Every letter equally likely, whatever the length of its list.
  const std::string& randomWord(engine::Random& random) const { return randomWord(random.between(1, 26), random); }

 private:
  explicit LetterWords(std::vector<WordList> lists) : lists_(std::move(lists)) {}

  std::vector<WordList> lists_;
};

}  // namespace app::unit
