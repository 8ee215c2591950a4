#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app::unit::word_explorer {

// The eighteen categories of the strip, in its order: the key shown on the card, its cover and the words it teaches.
struct Category {
  std::string_view key;
  std::string_view cover;  // In "images/share/".
  std::string_view list;   // The catalogue's category list.
};

std::span<const Category> categories();

// The category's words from the catalogue; the alphabet's are its capitals.
std::vector<std::string> wordsOf(const Category& category);

// Decor scattered behind the open view: the category's own pictures where the library has them, else those of its
// words.
std::vector<std::string> totemPictures(const Category& category);

}  // namespace app::unit::word_explorer
