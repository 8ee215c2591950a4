#include "platform/desktop/render/culling.hpp"

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

constexpr std::size_t kMostCovers = 64;  // Enough for the layers of a scene; each more costs every item a look.
constexpr double kLeastCover = 1024;     // Pixels: a smaller cover hides too little to be worth a look.
constexpr std::size_t kMostParts = 128;  // Into which an item is cut; past that it is drawn whole.
constexpr double kLeastCut = 1024;       // Pixels that cutting an item must save.

bool meets(const PixelBox& p, const PixelBox& q) {
  return p.xMin < q.xMax && q.xMin < p.xMax && p.yMin < q.yMax && q.yMin < p.yMax;
}

// Past `steps` looks, a tangle of covers is taken as holding nothing more.
bool addUncovered(const PixelBox& box, std::span<const PixelBox> covers, std::vector<PixelBox>& parts, std::size_t most,
                  int& steps) {
  if (box.xMax <= box.xMin || box.yMax <= box.yMin) return true;
  if (--steps < 0) return false;
  for (std::size_t i = 0; i < covers.size(); ++i) {
    const PixelBox& c = covers[i];
    if (!meets(c, box)) continue;
    if (c.holds(box)) return true;
    // The part outside the cover, in at most four pieces, is left to the covers after it.
    const auto rest = covers.subspan(i + 1);
    const double top = std::max(box.yMin, c.yMin), bottom = std::min(box.yMax, c.yMax);
    return addUncovered({box.xMin, box.yMin, box.xMax, top}, rest, parts, most, steps) &&
           addUncovered({box.xMin, bottom, box.xMax, box.yMax}, rest, parts, most, steps) &&
           addUncovered({box.xMin, top, std::max(box.xMin, c.xMin), bottom}, rest, parts, most, steps) &&
           addUncovered({std::min(box.xMax, c.xMax), top, box.xMax, bottom}, rest, parts, most, steps);
  }
  parts.push_back(box);
  return parts.size() <= most;
}

PixelBox pixelBox(const Area& box, const Affine& toPixels) {
  PixelBox around{1e300, 1e300, -1e300, -1e300};
  for (const Vec corner :
       {Vec{box.xMin, box.yMin}, Vec{box.xMax, box.yMin}, Vec{box.xMax, box.yMax}, Vec{box.xMin, box.yMax}}) {
    const Vec p = apply(toPixels, corner);
    around = {std::min(around.xMin, p.x), std::min(around.yMin, p.y), std::max(around.xMax, p.x),
              std::max(around.yMax, p.y)};
  }
  return around;
}

// The whole pixels inside an upright area of an item that it paints at full strength: those whose centres lie past
// the fringe, which reaches half a pixel in from the true edge. An edge on or past the target's own puts its fringe
// where nothing is drawn. Covers in whole pixels join: two opaque tiles that meet on a pixel's edge hold everything
// beneath them.
PixelBox wholePixels(const Area& area, const Affine& toPixels, const Frame& frame) {
  const PixelBox edges = pixelBox(area, toPixels);
  constexpr double kFar = 1e300, kNear = 1e-3;
  return {edges.xMin <= kNear ? -kFar : std::ceil(edges.xMin - kNear),
          edges.yMin <= kNear ? -kFar : std::ceil(edges.yMin - kNear),
          edges.xMax >= frame.width - kNear ? kFar : std::floor(edges.xMax + kNear),
          edges.yMax >= frame.height - kNear ? kFar : std::floor(edges.yMax + kNear)};
}

// Adds the boxes in which the item, drawn plainly and upright or a quarter turn round, is opaque: either way its
// boxes land on boxes of the target.
void addOpaqueParts(const DrawItem& item, const Affine& toPixels, const Frame& frame, Textures& textures,
                    std::vector<PixelBox>& parts) {
  const bool isUpright = std::abs(toPixels.b) < 1e-9 && std::abs(toPixels.c) < 1e-9;
  const bool isQuarterTurned = std::abs(toPixels.a) < 1e-9 && std::abs(toPixels.d) < 1e-9;
  if (!(isUpright || isQuarterTurned) || !item.effect.empty() || item.color.a < 1) return;
  const Area box = localBox(item);
  if (item.kind == ItemKind::RoundedRect && !item.fill) {
    // Its body, with the round corners left out: one box as high as the whole, one as wide.
    const double r = std::clamp(item.cornerRadius, 0.0, std::min(item.width, item.height) / 2);
    parts.push_back(wholePixels({box.xMin + r, box.yMin, box.xMax - r, box.yMax}, toPixels, frame));
    parts.push_back(wholePixels({box.xMin, box.yMin + r, box.xMax, box.yMax - r}, toPixels, frame));
    return;
  }
  if (item.kind != ItemKind::Rect) return;
  if (!item.fill) return parts.push_back(wholePixels(box, toPixels, frame));
  const auto* image = std::get_if<ImageFill>(item.fill);
  const Picture* picture = image ? textures.get(image->path, frame.isDense) : nullptr;
  if (!picture) return;
  if (picture->isOpaque) return parts.push_back(wholePixels(box, toPixels, frame));
  // A band's run shows opaque where every texel filtering reads is opaque in the copy drawn, whose texels are blocks
  // of 2^level and are read from up to one and a half blocks away (and a texel more where its sides do not halve
  // evenly): that far in from its ends, save where it reaches the picture's own edge, which clamping carries on.
  const double spare = 1.5 * double(1 << picture->level(texelsPerPixel(*picture, item, toPixels))) + 1;
  const double w = picture->width, h = picture->height;
  for (const TexelBox& band : picture->opaqueBands) {
    const double x0 = band.x0 > 0 ? band.x0 + spare : 0, x1 = band.x1 < w ? band.x1 - spare : w;
    const double y0 = band.y0 > 0 ? band.y0 + spare : 0, y1 = band.y1 < h ? band.y1 - spare : h;
    if (x1 <= x0 || y1 <= y0) continue;
    parts.push_back(wholePixels({box.xMin + x0 / w * item.width, box.yMin + y0 / h * item.height,
                                 box.xMin + x1 / w * item.width, box.yMin + y1 / h * item.height},
                                toPixels, frame));
  }
}

double sizeOnTarget(const PixelBox& box, const Frame& frame) {
  return PixelBox{std::max(box.xMin, 0.0), std::max(box.yMin, 0.0), std::min(box.xMax, double(frame.width)),
                  std::min(box.yMax, double(frame.height))}
      .area();
}

double areaOf(std::span<const PixelBox> parts) {
  double sum = 0;
  for (const PixelBox& part : parts) sum += part.area();
  return sum;
}

}  // namespace

bool uncoveredParts(const PixelBox& box, std::span<const PixelBox> covers, std::vector<PixelBox>& parts,
                    std::size_t most) {
  const std::size_t before = parts.size();
  int steps = 4096;
  if (addUncovered(box, covers, parts, before + most, steps)) return true;
  parts.resize(before);
  return false;
}

bool Culling::showingParts(const PixelBox& box, const Frame& frame, std::vector<PixelBox>& parts) {
  if (uncoveredParts(box, covers_, parts, kMostParts)) return true;
  // Cut into too many pieces by all the covers, as a large veil under many small things is: what the largest
  // alone leave showing.
  constexpr std::size_t kLargest = 8;
  largest_ = covers_;
  const auto larger = [&](const PixelBox& p, const PixelBox& q) {
    return sizeOnTarget(p, frame) > sizeOnTarget(q, frame);
  };
  std::ranges::partial_sort(largest_, largest_.begin() + std::ptrdiff_t(std::min(kLargest, largest_.size())), larger);
  largest_.resize(std::min(kLargest, largest_.size()));
  return uncoveredParts(box, largest_, parts, kMostParts);
}

void Culling::judge(std::span<const DrawItem> items, std::size_t first, const Frame& frame, Textures& textures) {
  covers_.clear();
  hidden_.assign(items.size(), false);
  parts_.clear();
  ranges_.assign(items.size(), {0, 0});
  partsUnder_.clear();
  const PixelBox target{0, 0, double(frame.width), double(frame.height)};
  // From the top down, so that each item meets the covers of those drawn after it.
  for (std::size_t i = items.size(); i-- > first;) {
    const DrawItem& item = items[i];
    // Particles scatter about the emitter's parent and letters may reach past their box: neither is judged.
    if (item.kind == ItemKind::Particles || item.kind == ItemKind::Text) continue;
    const Affine toPixels = compose(frame.toPixels, item.toContent);
    const double stroke = item.strokeColor.a > 0 ? item.strokeWidth * lengthScale(toPixels) : 0;
    PixelBox reach = pixelBox(localBox(item), toPixels);
    const double margin = stroke + 2;  // The stroke, its fringe and the shape's own.
    reach = {std::max(0.0, std::floor(reach.xMin - margin)), std::max(0.0, std::floor(reach.yMin - margin)),
             std::min(target.xMax, std::ceil(reach.xMax + margin)),
             std::min(target.yMax, std::ceil(reach.yMax + margin))};
    scratch_.clear();
    if (showingParts(reach, frame, scratch_)) {
      if (scratch_.empty()) {
        hidden_[i] = true;
        continue;
      }
      // Only an upright shape is cut, along its own edges' grid; a line is thin for its box, and a turned shape's
      // slanting edges, cut, may lose a pixel along them.
      const bool isUpright = std::abs(toPixels.b) < 1e-9 && std::abs(toPixels.c) < 1e-9;
      if (isUpright && item.kind != ItemKind::Line && areaOf(scratch_) <= reach.area() - kLeastCut) {
        ranges_[i] = {std::uint32_t(parts_.size()), std::uint32_t(parts_.size() + scratch_.size())};
        parts_.insert(parts_.end(), scratch_.begin(), scratch_.end());
      }
    }
    scratch_.clear();
    addOpaqueParts(item, toPixels, frame, textures, scratch_);
    for (PixelBox cover : scratch_) {
      if (item.clip >= 0) {
        if (static_cast<std::size_t>(item.clip) >= frame.clips.size()) break;
        const Scissor& clip = frame.clips[static_cast<std::size_t>(item.clip)];
        const double top = frame.height - clip.y - clip.height;
        cover = {std::max(cover.xMin, double(clip.x)), std::max(cover.yMin, top),
                 std::min(cover.xMax, double(clip.x + clip.width)), std::min(cover.yMax, top + clip.height)};
      }
      if (!(cover.xMax > cover.xMin && cover.yMax > cover.yMin) || sizeOnTarget(cover, frame) < kLeastCover) continue;
      // With every place taken, a larger cover takes the place of the smallest, since it can hide more.
      const auto size = [&](const PixelBox& box) { return sizeOnTarget(box, frame); };
      if (covers_.size() < kMostCovers) {
        covers_.push_back(cover);
      } else if (auto smallest = std::ranges::min_element(covers_, {}, size); size(*smallest) < size(cover)) {
        *smallest = cover;
      }
    }
  }
  isUnderHidden_ = false;
  if (showingParts(target, frame, partsUnder_)) {
    isUnderHidden_ = partsUnder_.empty();
    if (areaOf(partsUnder_) > target.area() - kLeastCut) partsUnder_.clear();
  }
}

}  // namespace platform::render
