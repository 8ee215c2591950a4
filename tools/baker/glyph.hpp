#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "tools/baker/glyph_looks.hpp"
#include "tools/baker/manifest.hpp"
#include "tools/baker/render.hpp"

namespace baker {

// Raise when a look or the glyph drawing changes, so that every glyph picture is baked anew.
inline constexpr int kGlyphVersion = 2;

// The installed font that glyph pictures are drawn from, read on the first request. Safe to call from many threads.
class GlyphFont {
 public:
  explicit GlyphFont(std::filesystem::path file) : file_(std::move(file)) {}

  // A digest of the font's bytes: part of every glyph picture's stamp, so that a new font bakes them again.
  const std::string& version();
  const std::string& bytes();
  const std::string& problem();  // Why the font could not be read, when it could not.

 private:
  void load();

  std::filesystem::path file_;
  std::once_flag loaded_;
  std::string bytes_, version_, problem_;
};

// Draws `text` ("space" for a blank) in the look, its capitals `size.height` high (twice that for `scale` 2), cropped
// to the ink and padded so that the baseline lies where the glyph builder anchors the character.
Rendering renderGlyph(GlyphFont& font, const GlyphLook& look, const std::string& text, const Size& size, int scale);

}  // namespace baker
