#pragma once

#include <array>
#include <string>
#include <vector>

namespace app::unit::word_explorer {

// The letter view's four words for each letter, A to Z, from "words/letter_view.json". A row that is missing or
// malformed is empty, and the view shows no pictures for it.
using LetterRows = std::array<std::vector<std::string>, 26>;
LetterRows letterWords();

}  // namespace app::unit::word_explorer
