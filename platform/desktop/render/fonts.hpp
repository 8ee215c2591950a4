#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/text_style.hpp"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform::render {

// One glyph of one face: 0 regular, 1 bold, 2 the face that covers Chinese.
struct GlyphId {
  int face = 0;
  unsigned index = 0;

  friend bool operator==(const GlyphId&, const GlyphId&) = default;
};

// Andika in its two weights, falling back to WenQuanYi Micro Hei for what Andika lacks. The files come with the
// system's font packages and are found when the renderer starts.
class Fonts {
 public:
  static std::variant<std::unique_ptr<Fonts>, std::string> load();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  GlyphId glyphFor(Font font, char32_t letter) const;

  // Metrics unhinted and in units of the text size, so that a layout is the same at every resolution.
  double advance(GlyphId glyph);
  double ascent() const { return ascent_; }
  double lineHeight() const { return lineHeight_; }

  FT_FaceRec_* face(int index) const { return faces_[index]; }

 private:
  Fonts(FT_LibraryRec_* library, FT_FaceRec_* regular, FT_FaceRec_* bold, FT_FaceRec_* chinese);

  FT_LibraryRec_* library_;
  FT_FaceRec_* faces_[3];
  double ascent_ = 0, lineHeight_ = 0;
  std::unordered_map<std::uint64_t, double> advances_;
};

}  // namespace platform::render
