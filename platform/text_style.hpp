#pragma once

namespace platform {

enum class Font { Regular, Bold };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
  double size = 32;  // In content units.
  Font font = Font::Regular;
  double wrapWidth = 0;  // Above 0, the text wraps in a box of exactly this width.
  TextAlign align = TextAlign::Left;
};

}  // namespace platform
