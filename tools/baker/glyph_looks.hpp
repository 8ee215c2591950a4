#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace baker {

struct Tone {
  double red = 1, green = 1, blue = 1;
};

// How a style draws its glyphs, in the colours of assets/palette.txt. Lengths are fractions of the capital height.
struct GlyphLook {
  std::string_view name;
  struct Colours {
    Tone body, shade;
  };
  std::vector<Colours> colours;  // Taken in turn, by the character's place in the alphabet or its value.
  enum class Shade { Drop, Split } shade = Shade::Drop;
  double shadeSize = 0;         // Drop: how far below the body. Split: how high the lower, shaded band reaches.
  std::optional<Tone> outline;  // Drawn round the body.
  double outlineWidth = 0;
  double rim = 0;  // A white rim round everything, so that a coloured glyph keeps its edge on any panel.
};

const GlyphLook* glyphLook(std::string_view name);

// The names, for messages.
std::vector<std::string_view> glyphLookNames();

}  // namespace baker
