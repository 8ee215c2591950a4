#pragma once

#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "src/names.hpp"

namespace app::unit::alphabet_tracing {

// Under the board, the word of the picture in the middle. Tapped, it reads the word letter by letter, a second each,
// the letter read in red, then says the whole word and counts it as heard.
class WordPanel : public Widget {
 public:
  static constexpr Millis kLetterTime = 1000ms;

  void fun_showWordLetter(const std::string& word);  // In key form.
  // Emptied, it stops a reading under way: it has nothing left to read.
  void fun_removeWordLetter();
  void read();

  bool isEmpty() const { return word_.empty(); }

 private:
  void readLetter(std::size_t index);

  GlyphWord g_words_;
  std::string word_;
  Timer playWordSounds_;
};

}  // namespace app::unit::alphabet_tracing
