/*
 * Finds the picture file for a character or digit and stands a letter's picture on a shared
 * baseline by anchoring its group there. Callers can then set letters side by side at one y,
 * whatever their tails.
 */
#include "qox/interfaces/share_interface_api/glyph_letter.hpp"

#include <fmt/core.h>

#include "qox/globals/var.hpp"

namespace qox {
namespace {

// How far down its own height a letter's baseline lies; the letters with tails stand on the line above them.
double baselineOf(std::string_view letter) {
  // A share of the picture's height from its top: at 0.83, the lowest 17 percent of a Q hangs
  // below the line.
  if (letter == "Q") return 0.83;
  if (letter == "b") return 0.95;
  if (letter == "j") return 0.77;
  if (letter == "g" || letter == "p" || letter == "q" || letter == "y") return 0.7;
  return 1;
}

}  // namespace

std::optional<std::string> glyphImageName(char character, int style) {
  if (character >= 'A' && character <= 'Z') return fmt::format("az_u_{}_{}.png", style, character - 'A' + 1);
  if (character >= 'a' && character <= 'z') return fmt::format("az_l_{}_{}.png", style, character - 'a' + 1);
  if (character == ' ' || character == '_') return fmt::format("space_{}.png", style);
  if (character == '-') return fmt::format("dash_{}.png", style);
  return std::nullopt;
}

std::optional<GlyphLetter> sia_make_letter(std::string_view character, int style) {
  if (character.empty()) return std::nullopt;
  const auto name = glyphImageName(character.front(), style);
  // Checked before the group is made, so a character without a picture leaves nothing on the
  // stage.
  if (!name) return std::nullopt;
  GlyphLetter glyph{{newAnchoredGroup(stage())}, {}, std::string(character)};
  glyph.img_ = newImage(glyph, std::string(qoxImgPath) + *name);
  glyph.setAnchor(0.5, baselineOf(character));
  return glyph;
}

// The digit is not checked: style 7 and digit 3 give "num_7_3.png".
std::string digitImagePath(int digit, int style) { return fmt::format("{}num_{}_{}.png", qoxImgPath, style, digit); }

}  // namespace qox
