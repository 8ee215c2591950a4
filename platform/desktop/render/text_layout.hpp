#pragma once

#include <string_view>
#include <vector>

#include "platform/desktop/render/fonts.hpp"
#include "platform/text_style.hpp"

namespace platform::render {

struct PlacedGlyph {
  GlyphId glyph;
  double x = 0, baseline = 0;  // The pen, in content units from the top left of the text's box.
};

// Letters placed in a box: what `measureText` reports and what is drawn, from one computation.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  double width = 0, height = 0;
};

// UTF-8 text in lines: "\n" starts one, and with a wrap width a line breaks at spaces or between Chinese characters,
// or inside a word too long for a line of its own. Spaces at a break hang outside the line.
TextLayout layOut(Fonts& fonts, std::string_view text, const TextStyle& style);

// The letters of UTF-8 text; a malformed byte gives U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace platform::render
