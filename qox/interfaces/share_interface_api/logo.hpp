#pragma once

#include <vector>

#include "qox/interfaces/share_interface_api/glyph_word.hpp"

namespace qox {

struct LogoIconOptions {
  int style = 0;  // 0: each heart hangs from its top; 1: each stands on its tip.
};

// The maker's mark: six translucent hearts turned about the centre like petals.
struct LogoIcon : Group {
  std::vector<Shape> t_child;
};

LogoIcon sia_show_logo_icon(const LogoIconOptions& options = {});

struct LogoWordsOptions {
  double xScale = 0.369;
  double yScale = 0.369;
  int kindIndex = 3;  // The letter style.
};

// The maker's name in letters of eight colours.
GlyphWord sia_show_logo_words(const LogoWordsOptions& options = {});

}  // namespace qox
