#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"
#include "src/names.hpp"

namespace app::unit::word_explorer {

inline constexpr int kTestWordCount = 10;

// The test's ten words from the ticked categories, each word at most once however many of them hold it. The
// alphabet gives its capitals or its small letters, one or the other for the whole test.
std::vector<std::string> drawTestWords(const std::vector<std::string>& keys, Random& random);

// The word clock's colour for a word traced in that many seconds: green when quick for its length, through yellow to
// red when slow, and white beyond.
Color wordTimeColour(std::string_view word, int seconds);

}  // namespace app::unit::word_explorer
