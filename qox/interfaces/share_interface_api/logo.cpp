/*
 * Assembles two ornaments, one of hearts and one of letters, and returns each as a group that also
 * lists its parts, so that a caller can reach them singly.
 */
#include "qox/interfaces/share_interface_api/logo.hpp"

#include <array>

#include "qox/display/mPolygon.hpp"
#include "qox/globals/var_palette.hpp"

namespace qox {

LogoIcon sia_show_logo_icon(const LogoIconOptions& options) {
  LogoIcon logo{{newAnchoredGroup(stage())}, {}};
  const std::array<Color, 3> colors = {_R_, _G_, _B_};
  for (int i = 0; i < 6; ++i) {
    const Shape heart = shapeHeart({.pixelSize = 369, .isArc = true});
    logo.insert(heart);
    // The anchor is the point a heart turns about, so on its edge the rotation below fans the
    // hearts out instead of spinning them in place.
    heart.setAnchor(0.5, options.style == 1 ? 1 : 0);
    heart.setFillColor(colors[static_cast<std::size_t>(i % 3)]);
    heart.setAlpha(0.369);
    // Six steps of 60 degrees close the circle. Colours repeat after three, so hearts facing each
    // other share one.
    heart.setRotation(60.0 * i);
    logo.t_child.push_back(heart);
  }
  return logo;
}

GlyphWord sia_show_logo_words(const LogoWordsOptions& options) {
  GlyphWord word = sia_make_words("Sorvanta", 1, options.kindIndex, 0);
  word.setScale(options.xScale, options.yScale);
  const std::array<Color, 8> colors = {_COFFEE_, _R_, _O_, _Y_, _G_, _B_, _I_, _P_};
  for (std::size_t i = 0; i < word.t_g_letter.size() && i < colors.size(); ++i) {
    word.t_g_letter[i].setFillColor(colors[i]);
  }
  return word;
}

}  // namespace qox
