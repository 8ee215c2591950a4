#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/desktop/render/fonts.hpp"
#include "platform/desktop/render/gl.hpp"

namespace platform::render {

struct AtlasGlyph {
  int page = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  int left = 0, top = 0, width = 0, height = 0;  // The bitmap's place from the pen, in its pixels, y up.
};

// Glyph bitmaps rendered on demand into pages of one texture each, as premultiplied white.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(Fonts& fonts) : fonts_(fonts) {}

  // The glyph rendered `pixelSize` high; null when it has no ink.
  const AtlasGlyph* get(GlyphId glyph, int pixelSize);
  GLuint page(int index) const { return pages_[static_cast<std::size_t>(index)].texture.get(); }

  // Starts afresh, between frames, once it has grown past a few pages.
  void beginFrame();
  std::size_t bytes() const;

  // The size to render at for text that appears `pixels` high: whole pixels when small, finer steps on the way up,
  // so that a tweened scale does not render every glyph at every size.
  static int rasterSize(double pixels);

 private:
  struct Page {
    gl::Texture texture;
    int height = 0;                      // In texels; every page is as wide as a whole one.
    int x = 0, y = 0, shelf = 0;         // The packing cursor and the height of the current shelf.
    std::vector<std::uint8_t> coverage;  // Of a page that will grow: what it holds.
    bool isGrown = false;                // Into the next page, which holds its glyphs now.
  };
  bool place(int width, int height, int& page, int& x, int& y);
  void grow();  // The last page, a short one, into a whole page after it.

  Fonts& fonts_;
  std::vector<Page> pages_;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;  // Entries with no ink have width 0.
};

}  // namespace platform::render
