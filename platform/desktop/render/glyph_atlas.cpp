#include "platform/desktop/render/glyph_atlas.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

// Small pages, so that the first frame makes a mebibyte of texture for its text rather than four; sixteen of them hold
// what the busiest screen shows at once.
constexpr int kPageSide = 512;
constexpr int kMostPages = 16;
constexpr int kLargestRaster = 256;
constexpr int kPadding = 1;  // Clear texels around each glyph, so that filtering never bleeds a neighbour in.

// A page is left unfilled: each glyph is written with its own ring of clear texels, and nothing else is ever sampled.
gl::Texture newPage() {
  gl::Texture texture = gl::newTexture();
  glBindTexture(GL_TEXTURE_2D, texture.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kPageSide, kPageSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  gl::setSampling(GL_LINEAR);
  return texture;
}

}  // namespace

int GlyphAtlas::rasterSize(double pixels) {
  if (pixels <= 24) return std::max(1, static_cast<int>(std::lround(pixels)));
  const double step = std::exp2(std::floor(std::log2(pixels)) - 3);
  return std::min(kLargestRaster, static_cast<int>(std::ceil(pixels / step) * step));
}

void GlyphAtlas::beginFrame() {
  if (pages_.size() <= kMostPages) return;
  pages_.clear();
  glyphs_.clear();
}

std::size_t GlyphAtlas::bytes() const { return pages_.size() * kPageSide * kPageSide * 4; }

bool GlyphAtlas::place(int width, int height, int& page, int& x, int& y) {
  if (width + kPadding > kPageSide || height + kPadding > kPageSide) return false;
  if (!pages_.empty()) {
    Page& last = pages_.back();
    if (last.x + width + kPadding > kPageSide) {  // A new shelf.
      last.x = 0;
      last.y += last.shelf;
      last.shelf = 0;
    }
    if (last.y + height + kPadding > kPageSide) pages_.push_back({newPage()});
  } else {
    pages_.push_back({newPage()});
  }
  Page& current = pages_.back();
  page = static_cast<int>(pages_.size()) - 1;
  x = current.x + kPadding;
  y = current.y + kPadding;
  current.x += width + kPadding;
  current.shelf = std::max(current.shelf, height + kPadding);
  return true;
}

const AtlasGlyph* GlyphAtlas::get(GlyphId glyph, int pixelSize) {
  const std::uint64_t key = std::uint64_t(glyph.face) << 42 | std::uint64_t(pixelSize) << 32 | glyph.index;
  if (const auto found = glyphs_.find(key); found != glyphs_.end())
    return found->second.width ? &found->second : nullptr;

  AtlasGlyph& entry = glyphs_[key];
  FT_Face face = fonts_.face(glyph.face);
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
      FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
    return nullptr;
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
  int x = 0, y = 0;
  if (width == 0 || height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || !place(width, height, entry.page, x, y)) {
    return nullptr;
  }
  // The glyph with its clear ring, cut where the ring would fall off the page.
  const int left = x - kPadding, top = y - kPadding;
  const int right = std::min(kPageSide, x + width + kPadding), bottom = std::min(kPageSide, y + height + kPadding);
  const int ringWidth = right - left;
  std::vector<std::uint8_t> texels(static_cast<std::size_t>(ringWidth) * (bottom - top) * 4, 0);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const std::uint8_t coverage = bitmap.buffer[row * bitmap.pitch + column];
      const std::size_t at = static_cast<std::size_t>(row + kPadding) * ringWidth + column + kPadding;
      std::fill_n(&texels[at * 4], 4, coverage);
    }
  }
  glBindTexture(GL_TEXTURE_2D, page(entry.page));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, ringWidth, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  entry.u0 = float(x) / kPageSide, entry.v0 = float(y) / kPageSide;
  entry.u1 = float(x + width) / kPageSide, entry.v1 = float(y + height) / kPageSide;
  entry.left = face->glyph->bitmap_left, entry.top = face->glyph->bitmap_top;
  entry.width = width, entry.height = height;
  return &entry;
}

}  // namespace platform::render
