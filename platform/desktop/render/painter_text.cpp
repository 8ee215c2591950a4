#include <algorithm>
#include <cmath>
#include <span>

#include "platform/desktop/render/item_cache.hpp"
#include "platform/desktop/render/painter.hpp"

namespace platform::render {
namespace {

constexpr std::size_t kParticlesPerMesh = 8192;

}  // namespace

// Blend factors are given as for straight colours; with premultiplied ones, "source alpha" is already applied.
GLenum sourceFactor(int code) {
  if (code == GL_SRC_ALPHA) return GL_ONE;
  return code == GL_ZERO || code == GL_ONE || (code >= GL_SRC_COLOR && code <= GL_SRC_ALPHA_SATURATE) ? code : GL_ONE;
}

GLenum destinationFactor(int code) {
  const bool isKnown = code == GL_ZERO || code == GL_ONE || (code >= GL_SRC_COLOR && code <= GL_ONE_MINUS_DST_COLOR);
  return isKnown ? code : GL_ONE_MINUS_SRC_ALPHA;
}

void Painter::paintText(const DrawItem& item, const Affine& toPixels) {
  if (item.color.a <= 0 || !item.textStyle || item.text.empty() || item.textStyle->size <= 0) return;
  const TextStyle& style = *item.textStyle;
  TextLayout scratch;
  const TextLayout& layout = cachedValue(item, scratch, [&] { return layOut(kit_.fonts, item.text, style); });
  const Area box{-layout.width / 2, -layout.height / 2, layout.width / 2, layout.height / 2};
  if (!isOnTarget(box, toPixels, style.size * lengthScale(toPixels))) return;

  const int raster = GlyphAtlas::rasterSize(style.size * lengthScale(toPixels));
  const double perUnit = raster / style.size;  // Raster pixels per unit of the item.
  // Upright text drawn at the size it was rendered at lands on whole pixels, so that it stays sharp.
  const bool isSnapped = toPixels.b == 0 && toPixels.c == 0 && std::abs(toPixels.a - perUnit) < 1e-6 * perUnit &&
                         std::abs(toPixels.d - perUnit) < 1e-6 * perUnit;
  const Rgba color = premultiply(item.color);
  int page = -1;
  mesh_.clear();
  for (const auto& placed : layout.glyphs) {
    const AtlasGlyph* glyph = kit_.atlas.get(placed.glyph, raster);
    if (!glyph) continue;
    if (glyph->page != page) {
      if (page >= 0) kit_.batch.add(plainState(kit_.atlas.page(page)), mesh_);
      mesh_.clear();
      page = glyph->page;
    }
    const double x0 = box.xMin + placed.x + glyph->left / perUnit,
                 y0 = box.yMin + placed.baseline - glyph->top / perUnit;
    const double x1 = x0 + glyph->width / perUnit, y1 = y0 + glyph->height / perUnit;
    Vec corners[4] = {apply(toPixels, {x0, y0}), apply(toPixels, {x1, y0}), apply(toPixels, {x1, y1}),
                      apply(toPixels, {x0, y1})};
    if (isSnapped) {
      const double dx = std::round(corners[0].x) - corners[0].x, dy = std::round(corners[0].y) - corners[0].y;
      for (Vec& corner : corners) corner = {corner.x + dx, corner.y + dy};
    }
    const Vec texCoords[4] = {
        {glyph->u0, glyph->v0}, {glyph->u1, glyph->v0}, {glyph->u1, glyph->v1}, {glyph->u0, glyph->v1}};
    texturedQuad(mesh_, corners, texCoords, color);
  }
  if (page >= 0) kit_.batch.add(plainState(kit_.atlas.page(page)), mesh_);
}

void Painter::paintParticles(const DrawItem& item, const Affine& toPixels) {
  if (item.particles.empty()) return;
  const Picture* picture = kit_.textures.get(item.particleTexture, frame_.isDense);
  if (!picture || picture->uMax <= picture->uMin) return;
  double sizes = 0;
  for (const auto& particle : item.particles) sizes += particle.size;
  const double meanPixels = sizes / double(item.particles.size()) * lengthScale(toPixels);
  const std::size_t level = picture->level(picture->width / std::max(meanPixels, 1e-9));
  DrawState state = plainState(picture->levels[level].get());
  state.source = sourceFactor(item.blendSource);
  state.destination = destinationFactor(item.blendDestination);

  // Each particle is its picture's visible part, from 0 to 1 across it: the box of it, or, when large enough on screen
  // to be worth the triangles, the closer ring around what the copy drawn can show. Outside that ring the copy is
  // clear, which changes nothing under blending that keeps the destination where the source is clear.
  const Vec box[4] = {{picture->uMin, picture->vMin},
                      {picture->uMax, picture->vMin},
                      {picture->uMax, picture->vMax},
                      {picture->uMin, picture->vMax}};
  const bool isClearKept = state.destination == GL_ONE || state.destination == GL_ONE_MINUS_SRC_ALPHA ||
                           state.destination == GL_ONE_MINUS_SRC_COLOR;
  static constexpr std::uint16_t kBoxTriangles[6] = {0, 1, 2, 0, 2, 3};
  const Ring* hull = isClearKept && level < picture->visibleHulls.size() && !picture->visibleHulls[level].ring.empty()
                         ? &picture->visibleHulls[level]
                         : nullptr;
  constexpr double kHullFrom = 24;  // Pixels across; smaller particles save too little for the triangles.
  constexpr std::size_t kMostVertices = kParticlesPerMesh * 4;
  const double scale = lengthScale(toPixels);
  mesh_.clear();
  for (const auto& particle : item.particles) {
    if (particle.color.a <= 0 || particle.size <= 0) continue;
    const Vec centre = apply(toPixels, {particle.x, particle.y});
    const double reach = particle.size * scale;  // Past the half diagonal: a cheap test for being on screen.
    if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > frame_.width ||
        centre.y - reach > frame_.height) {
      continue;
    }
    const bool isHulled = hull && reach >= kHullFrom;
    const std::span<const Vec> ring = isHulled ? std::span<const Vec>(hull->ring) : std::span<const Vec>(box);
    const std::span<const std::uint16_t> triangles =
        isHulled ? std::span<const std::uint16_t>(hull->triangles) : std::span<const std::uint16_t>(kBoxTriangles);
    if (mesh_.vertices.size() + ring.size() > kMostVertices) {
      kit_.batch.add(state, mesh_);
      mesh_.clear();
    }
    const double radians = particle.rotation * 3.14159265358979323846 / 180;
    const double cosine = std::cos(radians) * particle.size, sine = std::sin(radians) * particle.size;
    const Rgba color = premultiply(particle.color);
    const auto first = static_cast<std::uint16_t>(mesh_.vertices.size());
    for (const Vec uv : ring) {
      const Vec offset{uv.x - 0.5, uv.y - 0.5};  // From the centre, as a fraction of the side.
      const Vec at = apply(toPixels, {particle.x + offset.x * cosine - offset.y * sine,
                                      particle.y + offset.x * sine + offset.y * cosine});
      mesh_.vertices.push_back({static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(uv.x),
                                static_cast<float>(uv.y), color});
    }
    for (const std::uint16_t index : triangles) mesh_.indices.push_back(static_cast<std::uint16_t>(first + index));
  }
  kit_.batch.add(state, mesh_);
}

}  // namespace platform::render
