/*
 * Turns UTF-8 text into positioned glyphs, broken into lines and aligned. layOut decodes the text
 * into letters, then fills glyph and advance lists that share the letters' indices, so lines are
 * passed around as index ranges. Newlines split paragraphs, fitLine takes one line at a time off a
 * paragraph, and a last pass places glyphs once the layout's width is known. Advances are scaled
 * by the style's size before any breaking, so widths compare directly with wrapWidth.
 */
#include "platform/desktop/render/text_layout.hpp"

#include <algorithm>

namespace platform::render {
namespace {

constexpr char32_t kReplacement = 0xfffd;

// A no-break space is not listed, so it counts as a letter.
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

bool isIdeographic(char32_t c) {
  return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef) ||
         (c >= 0x20000 && c <= 0x2fa1f);
}

// Punctuation that must not begin a line.
bool isClosing(char32_t c) {
  constexpr char32_t kClosing[] = {0x3001, 0x3002, 0xff0c, 0xff01, 0xff1f, 0xff1a, 0xff1b, 0xff09, 0x300d, 0x300f};
  return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

// After a space the answer is no because fitLine has already recorded that break at the space
// itself.
bool canBreakBetween(char32_t before, char32_t after) {
  return (isIdeographic(before) || isIdeographic(after)) && !isClosing(after) && !isSpace(before);
}

struct Line {
  std::size_t end, next;  // Where its letters end, and where the next line starts.
};

// With wrapWidth 3 and advances of 1, "ab cd" overflows at 'c' and gives {2, 3}: the space belongs
// to neither line. With no earlier break the line is cut before the overflowing letter, even if
// that is closing punctuation.
Line fitLine(const std::vector<char32_t>& letters, const std::vector<double>& advances, std::size_t start,
             std::size_t stop, double wrapWidth) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  Line lastBreak{kNone, kNone};
  double x = 0;
  for (std::size_t i = start; i < stop; ++i) {
    if (isSpace(letters[i])) {
      // Only the first space of a run sets the end; spaces never overflow a line themselves.
      if (i == start || !isSpace(letters[i - 1])) lastBreak.end = i;
      lastBreak.next = i + 1;
      x += advances[i];
      continue;
    }
    if (i > start && canBreakBetween(letters[i - 1], letters[i])) lastBreak = {i, i};
    // `i > start` gives every line at least one letter, so layOut's loop advances however narrow
    // the width.
    if (wrapWidth > 0 && i > start && x + advances[i] > wrapWidth + 1e-9) {
      return lastBreak.end != kNone && lastBreak.end > start ? lastBreak : Line{i, i};
    }
    x += advances[i];
  }
  return {stop, stop};
}

}  // namespace

std::vector<char32_t> decodeUtf8(std::string_view text) {
  std::vector<char32_t> letters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    char32_t letter = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
    bool isWhole = length > 0 && i + length <= text.size();
    for (int k = 1; isWhole && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      isWhole = (next & 0xc0) == 0x80;
      letter = letter << 6 | (next & 0x3f);
    }
    letters.push_back(isWhole && letter <= 0x10ffff ? letter : kReplacement);
    // A bad or cut-off sequence skips one byte only, so decoding picks up again at the next valid
    // lead byte.
    i += isWhole ? length : 1;
  }
  return letters;
}

TextLayout layOut(Fonts& fonts, std::string_view text, const TextStyle& style) {
  const auto letters = decodeUtf8(text);
  std::vector<GlyphId> glyphs(letters.size());
  std::vector<double> advances(letters.size());
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i] == '\n' || letters[i] == '\r') continue;
    glyphs[i] = fonts.glyphFor(style.font, isSpace(letters[i]) ? U' ' : letters[i]);
    advances[i] = fonts.advance(glyphs[i]) * style.size;
  }

  struct Span {
    std::size_t start, end;
    double width;
  };
  std::vector<Span> lines;
  // `<=` gives empty text one empty line, and "a\n" two.
  for (std::size_t paragraph = 0; paragraph <= letters.size();) {
    const auto stop =
        static_cast<std::size_t>(std::find(letters.begin() + paragraph, letters.end(), U'\n') - letters.begin());
    std::size_t start = paragraph;
    do {
      const Line line = fitLine(letters, advances, start, stop, style.wrapWidth);
      std::size_t end = line.end;
      while (end > start && isSpace(letters[end - 1])) --end;
      double width = 0;
      for (std::size_t i = start; i < end; ++i) width += advances[i];
      lines.push_back({start, end, width});
      start = line.next;
    } while (start < stop);
    paragraph = stop + 1;
  }

  TextLayout layout;
  for (const auto& line : lines) layout.width = std::max(layout.width, line.width);
  // Wrapped text aligns within the whole wrap width: a line of 60 in 100, centred, starts at 20.
  if (style.wrapWidth > 0) layout.width = style.wrapWidth;
  const double lineHeight = fonts.lineHeight() * style.size;
  layout.height = lineHeight * static_cast<double>(lines.size());
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const auto& line = lines[row];
    const double room = layout.width - line.width;
    double x = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? room / 2 : room;
    const double baseline = fonts.ascent() * style.size + lineHeight * static_cast<double>(row);
    for (std::size_t i = line.start; i < line.end; ++i) {
      if (!isSpace(letters[i]) && letters[i] != '\r') layout.glyphs.push_back({glyphs[i], x, baseline});
      x += advances[i];
    }
  }
  return layout;
}

}  // namespace platform::render
