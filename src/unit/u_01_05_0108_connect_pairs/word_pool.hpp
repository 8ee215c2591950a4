#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/random.hpp"
#include "src/unit/letter_words.hpp"
#include "src/unit/picture_choice.hpp"

namespace app::unit::connect_pairs {

// A category's words from the catalogue, by the catalogue's name ("upper_alphabets", "numbers", "household_items").
using CategoryWords = std::function<WordList(std::string_view category)>;

// The words the boards of a visit draw from: the picked categories' words, each once, in byte order, filled up with
// random capital letters to the twelve a board needs.
class WordPool {
 public:
  static constexpr int kWordsPerBoard = 12;

  // Labels as the picker shows them: "ALPHABETS", "NUMBERS", ..., "HOUSEHOLD_ITEMS".
  static WordPool make(std::span<const std::string> labels, const CategoryWords& categories, engine::Random& random);

  const WordList& words() const { return words_; }
  // Colour words are then drawn as tinted paint blobs.
  bool colorsPicked() const { return colorsPicked_; }

 private:
  WordPool() = default;

  WordList words_;
  bool colorsPicked_ = false;
};

// The body and family words carry pictures of this lesson's own, which replace the catalogue's.
const WordPictureMap& ownPictures();

}  // namespace app::unit::connect_pairs
