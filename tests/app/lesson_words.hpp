#pragma once

#include <string>
#include <vector>

#include "src/unit/letter_words.hpp"

namespace app::unit {

// A small catalogue for the lessons' rules: each letter has a plain word, a word with a space and a capitalised one,
// such as "apple", "a cream" and "Ana".
inline LetterWords lessonWords() {
  std::vector<WordList> lists;
  for (char c = 'a'; c <= 'z'; ++c) {
    const std::string letter(1, c);
    const std::string capital(1, static_cast<char>(c - 'a' + 'A'));
    lists.push_back({letter + "pple", letter + " cream", capital + "na"});
  }
  return *LetterWords::from(std::move(lists));
}

}  // namespace app::unit
