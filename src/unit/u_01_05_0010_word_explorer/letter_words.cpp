/*
 * Reads a JSON resource whose nth inner array belongs to the nth letter. Entries that are not
 * strings are skipped, strings after a row's fourth are dropped, and rows past Z are ignored.
 */
#include "src/unit/u_01_05_0010_word_explorer/letter_words.hpp"

#include "qox/extensions/table.hpp"

namespace app::unit::word_explorer {

LetterRows letterWords() {
  LetterRows rows;
  const qox::table::JsonFile file = qox::table::load("words/letter_view.json", platform::Folder::Resources);
  if (!file.ok() || !file.value.is_array()) return rows;
  for (std::size_t letter = 0; letter < rows.size() && letter < file.value.size(); ++letter) {
    if (!file.value[letter].is_array()) continue;
    for (const engine::Json& word : file.value[letter]) {
      if (word.is_string() && rows[letter].size() < 4) rows[letter].push_back(word.get<std::string>());
    }
  }
  return rows;
}

}  // namespace app::unit::word_explorer
