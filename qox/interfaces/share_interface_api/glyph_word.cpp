/*
 * Lays letter pictures out from left to right in one group, each placed by its own width and that
 * of the letter before. Both public functions share this layout and differ in scale and step rate.
 */
#include "qox/interfaces/share_interface_api/glyph_word.hpp"

namespace qox {
namespace {

GlyphWord layOut(std::string_view text, double scale, int style, double stepRate, double spacing) {
  GlyphWord word{{newAnchoredGroup(stage())}, {}, std::string(text)};
  double x = 0, previousWidth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto letter = sia_make_letter(text.substr(i, 1), style);
    if (!letter) continue;
    word.insert(static_cast<Group>(*letter));
    letter->setScale(scale);
    const double width = letter->width();
    // With widths 40 and 60, a rate of 0.54 and a spacing of 6, the step is 54 + 6 = 60. Skipped
    // characters add no gap.
    if (!word.t_g_letter.empty()) x += (previousWidth + width) * stepRate + spacing;
    letter->setPosition(x, 0);
    previousWidth = width;
    word.t_g_letter.push_back(*letter);
  }
  return word;
}

}  // namespace

GlyphWord sia_make_words(std::string_view text, double scale, int style, double spacing) {
  return layOut(text, scale, style, 0.54 * scale, spacing);
}

GlyphWord sia_make_words_oldV1(std::string_view text, double gapRate, int style, double spacing) {
  return layOut(text, 1, style, gapRate, spacing);
}

}  // namespace qox
