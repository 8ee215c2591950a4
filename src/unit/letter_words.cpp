#include "src/unit/letter_words.hpp"

#include <algorithm>
#include <set>

#include "src/unit/chance.hpp"

namespace app::unit {

std::string keyForm(std::string_view word) {
  std::string key(word);
  std::ranges::replace(key, ' ', '_');
  return key;
}

std::optional<LetterWords> LetterWords::from(std::vector<WordList> lists) {
  if (lists.size() != 26 || std::ranges::any_of(lists, &WordList::empty)) return std::nullopt;
  // Lessons offer a word beside two others, so fewer than three different words cannot make a question.
  std::set<std::string> keys;
  for (const WordList& list : lists) {
    for (const std::string& word : list) keys.insert(keyForm(word));
  }
  if (keys.size() < 3) return std::nullopt;
  return LetterWords(std::move(lists));
}

const std::string& LetterWords::randomWord(int letter, engine::Random& random) const {
  return pick(of(letter), random);
}

}  // namespace app::unit
