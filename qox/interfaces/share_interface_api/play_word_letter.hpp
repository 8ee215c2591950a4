#pragma once

#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/share_interface_api/glyph_word.hpp"

namespace qox {

struct PlayWordLetterOptions {
  GlyphWord target;
  Millis intervalTime = 1000ms;
  Tag tag;  // The screen's: starting a reading cancels every timer that carries it.
  Color letterColor = _R_;
  Callback onEach;
  Callback onComplete;
};

// Reads a word aloud letter by letter, each letter red as it is spoken, then the whole word a second after the last
// letter, counting the word once as heard. The reading lives in its tagged timers and stops where it is when they go.
void sia_playWordLetter(const PlayWordLetterOptions& options);

}  // namespace qox
