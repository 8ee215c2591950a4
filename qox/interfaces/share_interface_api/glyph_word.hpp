#pragma once

#include <string>
#include <vector>

#include "qox/interfaces/share_interface_api/glyph_letter.hpp"

namespace qox {

// A row of letters on one baseline (y 0), in a group centred on them. A tint of the group reaches every letter.
struct GlyphWord : Group {
  std::vector<GlyphLetter> t_g_letter;  // In text order; characters without a picture are not here.
  std::string words;                    // The whole text given, skipped characters included.
};

// Each letter after the first stands (previous width + own width) x 0.54 x scale + spacing after the previous one:
// neighbours nearly touch, whatever the scale, and the spacing is in the word's parent's units.
GlyphWord sia_make_words(std::string_view text, double scale = 1, int style = 1, double spacing = 6);

// The earlier, unscaled layout; kept for the screens that were drawn to it.
GlyphWord sia_make_words_oldV1(std::string_view text, double gapRate = 0.53, int style = 1, double spacing = 0);

}  // namespace qox
