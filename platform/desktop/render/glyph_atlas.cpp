#include "platform/desktop/render/glyph_atlas.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform::render {
namespace {

// Small pages, so that the first frame makes a mebibyte of texture for its text rather than four; sixteen of them hold
// what the busiest screen shows at once. The first starts as the top quarter of a page, which holds the few words of a
// menu or a lesson's title, and grows into a whole one when it fills; it packs as a whole page does, so that the same
// glyphs share a page as they would have.
constexpr int kPageSide = 512;
constexpr int kFirstPageHeight = kPageSide / 4;
constexpr int kMostPages = 16;
constexpr int kLargestRaster = 256;
constexpr int kPadding = 1;  // Clear texels around each glyph, so that filtering never bleeds a neighbour in.

// A page is left unfilled: each glyph is written with its own ring of clear texels, and nothing else is ever sampled.
gl::Texture newPage(int height) {
  gl::Texture texture = gl::newTexture();
  glBindTexture(GL_TEXTURE_2D, texture.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kPageSide, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  gl::setSampling(GL_LINEAR);
  return texture;
}

// Coverage as premultiplied white.
std::vector<std::uint8_t> whiteTexels(const std::vector<std::uint8_t>& coverage) {
  std::vector<std::uint8_t> texels(coverage.size() * 4);
  for (std::size_t i = 0; i < coverage.size(); ++i) std::fill_n(&texels[i * 4], 4, coverage[i]);
  return texels;
}

}  // namespace

int GlyphAtlas::rasterSize(double pixels) {
  if (pixels <= 24) return std::max(1, static_cast<int>(std::lround(pixels)));
  const double step = std::exp2(std::floor(std::log2(pixels)) - 3);
  return std::min(kLargestRaster, static_cast<int>(std::ceil(pixels / step) * step));
}

void GlyphAtlas::beginFrame() {
  // A page that has grown into another is let go once the frame that may still have drawn from it has gone.
  for (Page& page : pages_) {
    if (page.isGrown) page.texture = {};
  }
  const auto whole = std::ranges::count_if(pages_, [](const Page& page) { return page.height == kPageSide; });
  if (whole <= kMostPages) return;
  pages_.clear();
  glyphs_.clear();
}

std::size_t GlyphAtlas::bytes() const {
  std::size_t bytes = 0;
  for (const Page& page : pages_) bytes += page.texture ? std::size_t(kPageSide) * page.height * 4 : 0;
  return bytes;
}

void GlyphAtlas::grow() {
  const std::size_t from = pages_.size() - 1, to = pages_.size();
  Page& small = pages_[from];
  Page whole{.texture = newPage(kPageSide), .height = kPageSide, .x = small.x, .y = small.y, .shelf = small.shelf};
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kPageSide, small.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  whiteTexels(small.coverage).data());
  // The same texels lower down the page's height: a power of two, so the places stay exact.
  const float scale = float(small.height) / kPageSide;
  for (auto& [key, glyph] : glyphs_) {
    if (glyph.width == 0 || glyph.page != int(from)) continue;
    glyph.page = int(to);
    glyph.v0 *= scale, glyph.v1 *= scale;
  }
  small.isGrown = true;  // What this frame has drawn from it may still be pending.
  small.coverage = {};
  pages_.push_back(std::move(whole));
}

bool GlyphAtlas::place(int width, int height, int& page, int& x, int& y) {
  if (width + kPadding > kPageSide || height + kPadding > kPageSide) return false;
  if (pages_.empty()) {
    pages_.push_back({.texture = newPage(kFirstPageHeight),
                      .height = kFirstPageHeight,
                      .coverage = std::vector<std::uint8_t>(std::size_t(kPageSide) * kFirstPageHeight)});
  }
  if (Page& last = pages_.back(); last.x + width + kPadding > kPageSide) {  // A new shelf.
    last.x = 0;
    last.y += last.shelf;
    last.shelf = 0;
  }
  if (pages_.back().y + height + kPadding > pages_.back().height && pages_.back().height < kPageSide) grow();
  if (pages_.back().y + height + kPadding > pages_.back().height) {
    pages_.push_back({.texture = newPage(kPageSide), .height = kPageSide});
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
  Page& onPage = pages_[std::size_t(entry.page)];
  const int left = x - kPadding, top = y - kPadding;
  const int right = std::min(kPageSide, x + width + kPadding), bottom = std::min(onPage.height, y + height + kPadding);
  const int ringWidth = right - left;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(ringWidth) * (bottom - top), 0);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      coverage[static_cast<std::size_t>(row + kPadding) * ringWidth + column + kPadding] =
          bitmap.buffer[row * bitmap.pitch + column];
    }
  }
  if (!onPage.coverage.empty()) {  // Kept to grow the page by.
    for (int row = top; row < bottom; ++row) {
      std::copy_n(&coverage[std::size_t(row - top) * ringWidth], ringWidth,
                  &onPage.coverage[std::size_t(row) * kPageSide + left]);
    }
  }
  glBindTexture(GL_TEXTURE_2D, page(entry.page));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, ringWidth, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                  whiteTexels(coverage).data());
  entry.u0 = float(x) / kPageSide, entry.v0 = float(y) / onPage.height;
  entry.u1 = float(x + width) / kPageSide, entry.v1 = float(y + height) / onPage.height;
  entry.left = face->glyph->bitmap_left, entry.top = face->glyph->bitmap_top;
  entry.width = width, entry.height = height;
  return &entry;
}

}  // namespace platform::render
