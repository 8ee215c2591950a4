#pragma once

#include <string_view>

#include "qox/interfaces/share_interface_api/glyph_word.hpp"

// What the two parent gates are made of alike: the wooden frame with its title bar, the keys and the close mark.
namespace qox::kit {

inline constexpr Color kChallengeRed{0.7, 0.1, 0.1, 1};
inline constexpr Color kChallengePlate{1, 0.96, 0.88, 1};   // Cream: the red on it has a contrast of about 7 to 1.
inline constexpr Color kFieldColor = Color::hex(0x3d3a4b);  // Where typed digits show.

// The frame centred on the panel and a bar across its top holding the title in letter pictures.
void newGateFrame(Group panel, std::string_view bar, std::string_view title, double titleSize);

// The digit's picture, sized by its diagonal.
Shape newDigitKey(Group parent, int digit, double size);

// The close mark at the frame's top-right corner.
Shape newCloseKey(Group panel, Vec2 at);

// The backspace key: an arrow pointing left, hidden until something is typed.
Shape newBackspaceKey(Group panel, Vec2 at);

// A word of letter pictures sized by its diagonal, as the panels' prompts are.
GlyphWord newSizedWord(Group parent, std::string_view text, double size, Vec2 at);

}  // namespace qox::kit
