/*
 * Turns one draw item at a time into meshes in target pixels and hands them to the batch with the
 * state to draw them in. paint settles the clip, the parts and the item's transform, then passes
 * on by kind; shapes and lines are handled here. A shape is tested against the target, given its
 * fill, outlined, and drawn as a fill and then a stroke over it. The methods share scissor_,
 * parts_ and the scratch meshes, so they rely on paint having set these for the current item.
 */
#include "platform/desktop/render/painter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/desktop/render/item_cache.hpp"
#include "platform/desktop/render/outline.hpp"

namespace platform::render {
namespace {

// The triangles are triples of indices into the outline, so its points must keep their order and
// number.
struct PolygonShape {
  std::vector<Vec> outline;
  std::vector<std::uint16_t> triangles;
};

std::vector<Vec> toPixelRing(const std::vector<Vec>& local, const Affine& toPixels) {
  std::vector<Vec> ring(local.size());
  std::transform(local.begin(), local.end(), ring.begin(), [&](Vec p) { return apply(toPixels, p); });
  return ring;
}

// What filling a shape costs, in pixels shaded: its own; along each of its sides, the blocks of pixels that a
// rasteriser shades there both for it and for the soft edge drawn round it; along each side that its triangles share
// inside it, the blocks shaded once for each; and a share for setting up each triangle, of the shape and of its
// edge. A ring closer than the box is worth its sides and triangles on a large sprite, not on a small one. Measured
// in texels of a copy drawn at `scale` pixels a texel.
double fillCost(double area, double perimeter, double inner, std::size_t triangles, double scale) {
  constexpr double kSide = 12, kInner = 4, kTriangle = 64;
  // A simple outline cut into t triangles has t + 2 points: a box of 2 triangles has 4 points and
  // 8 edge triangles.
  const std::size_t edgeTriangles = 2 * (triangles + 2);  // Two for each point of the ring.
  return area * scale * scale + (kSide * perimeter + kInner * inner) * scale +
         kTriangle * double(triangles + edgeTriangles);
}

// The item's outline and its triangles, in its own coordinates; a plain picture's is its visible part's, drawn from
// the copy with `texelsPerPixel`.
PolygonShape shapeOf(const DrawItem& item, double pixelsPerUnit, const Picture* trimmed, double texelsPerPixel = 1) {
  switch (item.kind) {
    case ItemKind::RoundedRect: {
      auto outline = roundedRectOutline(item.width, item.height, item.cornerRadius, pixelsPerUnit);
      // Both curved shapes are convex, so a fan covers them; a polygon may be concave and has to
      // be triangulated.
      return {outline, fan(outline.size())};
    }
    case ItemKind::Circle: {
      auto outline = ellipseOutline(item.width, item.height, pixelsPerUnit);
      return {outline, fan(outline.size())};
    }
    case ItemKind::Polygon: {
      auto outline = polygonOutline(item.points);
      return {outline, triangulate(outline)};
    }
    default: break;
  }
  if (!trimmed) return {rectOutline(item.width, item.height), fan(4)};
  const std::size_t level = trimmed->level(texelsPerPixel);
  // Each level halves the picture's sides, rounding down but never below one texel.
  const double levelWidth = std::max(1, trimmed->width >> level), levelHeight = std::max(1, trimmed->height >> level);
  // For a picture 256 wide at 3 texels a pixel, level 1 is 128 wide, so one of its texels covers
  // 256 / (128 * 3), about 0.67 pixels.
  const double scale = trimmed->width / (levelWidth * texelsPerPixel);  // Pixels to a texel of the copy.
  const double boxWidth = (trimmed->uMax - trimmed->uMin) * levelWidth;
  const double boxHeight = (trimmed->vMax - trimmed->vMin) * levelHeight;
  const Ring* outline =
      level < trimmed->outlines.size() && !trimmed->outlines[level].ring.empty() ? &trimmed->outlines[level] : nullptr;
  // At scale 1 a 100 by 100 box costs about 16006, and a ring with area 6000, perimeter 350, inner
  // length 500 and 8 triangles costs 13992, so the ring wins. At scale 0.1 they cost about 1277
  // and 2472, and the box wins.
  if (outline &&
      fillCost(outline->area, outline->perimeter, outline->inner, outline->triangles.size() / 3, scale) <
          fillCost(boxWidth * boxHeight, 2 * (boxWidth + boxHeight), std::hypot(boxWidth, boxHeight), 2, scale)) {
    PolygonShape shape{{}, outline->triangles};
    // Ring points run from 0 to 1 across the picture, so 0.5 lands on the item's origin.
    for (const Vec point : outline->ring)
      shape.outline.push_back({(point.x - 0.5) * item.width, (point.y - 0.5) * item.height});
    return shape;
  }
  // The box covers just the visible part: uMin 0.25 on an item 80 wide puts the left side at -20.
  const double x0 = (trimmed->uMin - 0.5) * item.width, x1 = (trimmed->uMax - 0.5) * item.width;
  const double y0 = (trimmed->vMin - 0.5) * item.height, y1 = (trimmed->vMax - 0.5) * item.height;
  return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, fan(4)};
}

}  // namespace

double texelsPerPixel(const Picture& picture, const DrawItem& item, const Affine& toPixels) {
  // The lengths of the item's two sides in pixels, which hold under rotation too. A 512 by 512
  // picture drawn 128 by 256 gives ratios 4 and 2, and the result is 4.
  const double across = item.width * std::hypot(toPixels.a, toPixels.b);
  const double down = item.height * std::hypot(toPixels.c, toPixels.d);
  return std::max(picture.width / std::max(across, 1e-9), picture.height / std::max(down, 1e-9));
}

void Painter::add(const DrawState& state) {
  if (parts_.empty()) return kit_.batch.add(state, mesh_);
  cut_.clear();
  cutToBoxes(mesh_, parts_, cut_);
  // Too many pieces for one mesh: whole, as it would be drawn uncut.
  kit_.batch.add(state, cut_.vertices.size() <= 0xffff ? cut_ : mesh_);
}

// Can still return null when the plain program is not to be had either, so callers check it;
// basicProgram always has kit_.basic to fall back on.
const Program* Painter::program(LazyProgram& kernels) const {
  const Program* veiled = veil_.isNone() ? nullptr : kernels.get(kit_.programs, true);
  return veiled ? veiled : kernels.get(kit_.programs);
}

const Program* Painter::basicProgram() const {
  const Program* veiled = veil_.isNone() ? nullptr : kit_.veiledBasic.get(kit_.programs, true);
  return veiled ? veiled : &kit_.basic;
}

DrawState Painter::plainState(GLuint texture) const {
  return {.program = basicProgram(), .texture = texture, .scissor = scissor_ ? *scissor_ : Scissor{}, .veil = veil_};
}

void Painter::paint(const DrawItem& item, std::span<const PixelBox> parts) {
  // Both are set afresh for each item, so that no clip or parts carry over from the item before.
  scissor_ = nullptr;
  parts_ = parts;
  // A negative index means no clip. An index past the list, or an empty clip, leaves the item
  // undrawn.
  if (item.clip >= 0) {
    if (static_cast<std::size_t>(item.clip) >= frame_.clips.size()) return;
    scissor_ = &frame_.clips[static_cast<std::size_t>(item.clip)];
    if (scissor_->width <= 0 || scissor_->height <= 0) return;
  }
  // Goes from the item's units to content units to pixels. The inverse is needed as well, because
  // paints are given in the item's own coordinates.
  const Affine toPixels = compose(frame_.toPixels, item.toContent);
  Affine toLocal;
  if (!invert(toPixels, toLocal)) return;  // Flattened to nothing.
  switch (item.kind) {
    case ItemKind::Line: return paintLine(item, toPixels, toLocal);
    case ItemKind::Text: return paintText(item, toPixels);
    case ItemKind::Particles: return paintParticles(item, toPixels);
    default: return paintShape(item, toPixels, toLocal);
  }
}

Area localBox(const DrawItem& item) {
  if (item.kind != ItemKind::Polygon && item.kind != ItemKind::Line) {
    return {-item.width / 2, -item.height / 2, item.width / 2, item.height / 2};
  }
  // Starts inside out, so that the first point sets all four sides. Stroke width is not counted;
  // callers add it as a margin.
  Area box{1e300, 1e300, -1e300, -1e300};
  for (std::size_t i = 0; i + 1 < item.points.size(); i += 2) {
    box = {std::min(box.xMin, item.points[i]), std::min(box.yMin, item.points[i + 1]),
           std::max(box.xMax, item.points[i]), std::max(box.yMax, item.points[i + 1])};
  }
  return box;
}

// Tests the upright box around the transformed corners, so a rotated item may pass without
// touching the target, but one that reaches it is not turned away.
bool Painter::isOnTarget(const Area& box, const Affine& toPixels, double margin) const {
  double xMin = 1e300, yMin = 1e300, xMax = -1e300, yMax = -1e300;
  const Vec corners[4] = {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
  for (const Vec corner : corners) {
    const Vec p = apply(toPixels, corner);
    xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
  }
  double left = 0, top = 0, right = frame_.width, bottom = frame_.height;
  if (scissor_) {
    left = scissor_->x, right = scissor_->x + scissor_->width;
    // Scissors count y from the bottom, while these pixels count from the top: in a target 600
    // high, y 100 and height 50 become top 450 and bottom 500.
    bottom = frame_.height - scissor_->y, top = bottom - scissor_->height;
  }
  return xMax + margin > left && xMin - margin < right && yMax + margin > top && yMin - margin < bottom;
}

// Returns false when a picture or the composite program is missing. The caller then leaves out the
// fill but may still draw the stroke.
bool Painter::setUpFill(const DrawItem& item, const Affine& toPixels, const Affine& toLocal, FillSetup& setup) {
  setup.state = plainState(kit_.white.get());
  setup.paint = {.toLocal = toLocal, .width = item.width, .height = item.height, .from = item.color, .to = item.color};
  if (!item.effect.empty()) {
    const auto effect = kit_.effects.find(item.effect);
    const Program* effectProgram = effect != kit_.effects.end() ? program(effect->second) : nullptr;
    // An effect that is unknown or has no program leaves the basic one in place.
    if (effectProgram) setup.state.program = effectProgram;
  }
  if (!item.fill) return true;
  if (const auto* image = std::get_if<ImageFill>(item.fill)) {
    setup.picture = kit_.textures.get(image->path, frame_.isDense);
    if (!setup.picture) return false;
    setup.state.texture = setup.picture->texture(texelsPerPixel(*setup.picture, item, toPixels));
  } else if (const auto* gradient = std::get_if<GradientFill>(item.fill)) {
    // The item's colour tints both ends of the gradient.
    setup.paint.from = gradient->from * item.color;
    setup.paint.to = gradient->to * item.color;
    setup.paint.direction = gradient->direction;
  } else if (const auto* composite = std::get_if<CompositeFill>(item.fill)) {
    const Picture* first = kit_.textures.get(composite->first, frame_.isDense);
    const Picture* second = kit_.textures.get(composite->second, frame_.isDense);
    const Program* compositeProgram = program(kit_.composite);
    if (!first || !second || !compositeProgram) return false;
    // Replaces the program of an effect, if one was set above; image and gradient fills keep it.
    setup.state.program = compositeProgram;
    setup.state.texture = first->texture(texelsPerPixel(*first, item, toPixels));
    setup.state.second = second->texture(texelsPerPixel(*second, item, toPixels));
    setup.state.mode = static_cast<float>(composite->mode);
  }
  return true;
}

void Painter::paintShape(const DrawItem& item, const Affine& toPixels, const Affine& toLocal) {
  const double scale = lengthScale(toPixels);
  const double strokePixels = item.strokeColor.a > 0 ? item.strokeWidth * scale : 0;
  // The margin takes in the stroke and one more pixel for the soft edge.
  if (!isOnTarget(localBox(item), toPixels, strokePixels + 1)) return;
  FillSetup fill;
  // With a clear colour setUpFill is not run, so fill.picture stays null and the shape below is
  // the untrimmed one.
  const bool isFilled = item.color.a > 0 && setUpFill(item, toPixels, toLocal, fill);
  if (!isFilled && strokePixels <= 0) return;

  // Only a plain picture may skip its margin: an effect or a composite may light what is clear.
  const Picture* trimmed = item.effect.empty() && fill.state.program == basicProgram() ? fill.picture : nullptr;
  // Polygons are cached because their outline and triangles do not depend on the scale. Curves and
  // trimmed pictures do depend on it, so the other shapes are built anew into scratch, which must
  // outlive the reference to it.
  PolygonShape scratch;
  const PolygonShape& shape =
      item.kind == ItemKind::Polygon
          ? cachedValue(item, scratch, [&] { return shapeOf(item, scale, nullptr); })
          : (scratch = shapeOf(item, scale, trimmed, trimmed ? texelsPerPixel(*trimmed, item, toPixels) : 1));
  if (shape.outline.size() < 3) return;

  const auto ring = toPixelRing(shape.outline, toPixels);
  // A trimmed picture with no width to its visible part has nothing to fill, though its stroke is
  // still drawn.
  if (isFilled && (!trimmed || trimmed->uMax > trimmed->uMin)) {
    mesh_.clear();
    fillRing(mesh_, ring, shape.triangles, fill.paint);
    add(fill.state);
  }
  if (strokePixels > 0) {
    // A trimmed picture's outline is not the shape's: the stroke follows the whole box.
    const auto strokeOutline = trimmed ? toPixelRing(rectOutline(item.width, item.height), toPixels) : ring;
    mesh_.clear();
    strokeRing(mesh_, strokeOutline, strokePixels,
               {.toLocal = toLocal, .from = item.strokeColor, .to = item.strokeColor});
    add(plainState(kit_.white.get()));
  }
}

void Painter::paintLine(const DrawItem& item, const Affine& toPixels, const Affine& toLocal) {
  const double width = item.strokeWidth * lengthScale(toPixels);
  if (item.strokeColor.a <= 0 || width <= 0 || !isOnTarget(localBox(item), toPixels, width + 1)) return;
  // The path is widened after it is taken to pixels, so the stroke is equally wide in every
  // direction even where the transform stretches one axis.
  std::vector<Vec> path;
  for (std::size_t i = 0; i + 1 < item.points.size(); i += 2) {
    const Vec p = apply(toPixels, {item.points[i], item.points[i + 1]});
    // Points within a hundredth of a pixel of the last one kept are dropped, as so short a segment
    // has no dependable direction.
    if (path.empty() || std::hypot(p.x - path.back().x, p.y - path.back().y) > 0.01) path.push_back(p);
  }
  mesh_.clear();
  strokePath(mesh_, path, width, {.toLocal = toLocal, .from = item.strokeColor, .to = item.strokeColor});
  // Goes straight to the batch, not through add, so lines are not cut to the parts.
  kit_.batch.add(plainState(kit_.white.get()), mesh_);
}

}  // namespace platform::render
