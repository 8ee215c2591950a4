#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qox/qox.hpp"

// Every English word a child sees is drawn from letter pictures, not from a font, so that the letters look as they
// are taught. A letter stands on its baseline: its position is the point under its middle.
namespace qox {

// One letter picture in a group anchored on its bottom centre (a few letters with tails hang lower).
struct GlyphLetter : Group {
  Shape img_;
  std::string letter;
};

// The picture of a character in a style: "az_u_1_7.png" is the capital G of style 1. Nothing for a character that
// has no picture (digits, punctuation, any byte of a multi-byte character).
std::optional<std::string> glyphImageName(char character, int style);

// Nothing when the first byte has no picture; the caller checks.
std::optional<GlyphLetter> sia_make_letter(std::string_view character = "A", int style = 1);

// The picture of a digit, "num_<style>_<digit>.png" in the library's image folder.
std::string digitImagePath(int digit, int style);

}  // namespace qox
