/*
 * Pools the words of the ticked categories and draws the test's words from the pool at random, and
 * grades a word's tracing time against its length.
 */
#include "src/unit/u_01_05_0010_word_explorer/test_words.hpp"

#include <algorithm>
#include <array>

#include "qox/globals/var_palette.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "src/unit/u_01_05_0010_word_explorer/categories.hpp"

namespace app::unit::word_explorer {

std::vector<std::string> drawTestWords(const std::vector<std::string>& keys, Random& random) {
  std::vector<std::string> pool;
  for (const std::string& key : keys) {
    const auto category = std::ranges::find(categories(), std::string_view(key), &Category::key);
    if (category == categories().end()) continue;
    std::vector<std::string> words = wordsOf(*category);
    if (key == "ALPHABETS" && random.between(1, 2) != 2) {
      words = words::englishWordList().fun_getList_englishWord_lower_alphabets();
    }
    pool.insert(pool.end(), words.begin(), words.end());
  }
  // Sorting brings equal words side by side, which std::unique needs to drop the repeats; a word
  // held by two categories gets no double chance.
  std::ranges::sort(pool);
  pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
  std::vector<std::string> drawn;
  while (drawn.size() < kTestWordCount && !pool.empty()) {
    const auto place = static_cast<std::size_t>(random.between(0, static_cast<int>(pool.size()) - 1));
    drawn.push_back(std::move(pool[place]));
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(place));
  }
  return drawn;
}

Color wordTimeColour(std::string_view word, int seconds) {
  struct Band {
    int timesLength;
    Color colour;
  };
  const std::array<Band, 7> bands = {Band{5, _G_},  Band{7, {0.33, 1, 0, 1}},  Band{9, {0.66, 1, 0, 1}},
                                     Band{10, _Y_}, Band{12, {1, 0.66, 0, 1}}, Band{14, {1, 0.33, 0, 1}},
                                     Band{15, _R_}};
  const auto length = static_cast<int>(word.size());
  for (const Band& band : bands) {
    // The limits grow with the word: at 4 characters the first colour holds up to 5 * 4 = 20 s,
    // the fourth up to 40 s and the last up to 60 s; 61 s falls through to white.
    if (seconds <= band.timesLength * length) return band.colour;
  }
  return _W_;
}

}  // namespace app::unit::word_explorer
