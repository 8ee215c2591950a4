/*
 * Turns a shape's name and a rough size into one drawn shape inside a group. The name is settled
 * first, given or drawn at random, then tested against each known name in turn until one builds
 * its shape. Regular shapes take the larger side alone, while the others use width and height
 * separately.
 */
#include "qox/interfaces/share_interface_api/named_shapes.hpp"

#include <algorithm>
#include <array>

#include "qox/display/mPolygon.hpp"
#include "qox/globals/fun/print.hpp"
#include "qox/globals/fun/scaling.hpp"

namespace qox {
namespace {

// These spellings must match the tests in `drawShape`, and the random pick relies on there being
// sixteen.
constexpr std::array<std::string_view, 16> kNames = {
    "circle",    "triangle",      "square",  "rectangle", "pentagon",   "hexagon", "heptagon", "octagon",
    "trapezoid", "parallelogram", "rhombus", "oval",      "semicircle", "sector",  "star",     "heart"};

// The width-to-height rate that tilts a triangle's apex or widens a sector: at most 2, and small when not positive.
double rateOf(double w, double h) {
  // A zero height takes the cap and so avoids the division. 180 by 180 gives 1, 400 by 100 is held
  // to 2, and a zero width over a real height gives 0.05.
  const double rate = h != 0 ? std::min(w / h, 2.0) : 2.0;
  return rate > 0 ? rate : 0.05;
}

Shape drawShape(std::string_view name, const NamedShapeOptions& options) {
  double w = options.w, h = options.h;
  const double m = std::max(w, h);
  if (name == "circle") return newCircle(stage(), m * 0.5);
  if (name == "triangle") {
    // Without a given angle, equal sides make an apex of 60 degrees and 360 by 180 one of 120.
    return shapeTriangle({.radius = m * 1.5, .angle = options.angle.value_or(60 * rateOf(w, h))});
  }
  if (name == "square") return newRect(stage(), m, m);
  // Equal sides would draw a square, so they are stretched: 180 by 180 becomes 225 by 135.
  if (name == "rectangle") return w == h ? newRect(stage(), w * 1.25, h * 0.75) : newRect(stage(), w, h);
  for (const auto& [polygon, vertices] : {std::pair{"pentagon", 5}, {"hexagon", 6}, {"heptagon", 7}, {"octagon", 8}}) {
    if (name == polygon) return shapeEquilateral({.vertices = vertices, .radius = m * 1.25});
  }
  if (name == "trapezoid") return shapeTrapezoid({.top = w * 0.75, .bottom = w * 1.25, .twoSide = h});
  if (name == "parallelogram") return shapeParallelogram({.width = w, .height = h, .displacement = m * 0.5});
  // Equal sides would give a square on its corner or a circle, so the copies are made tall: 180 by
  // 180 becomes 135 by 225. The rhombus then grows by another quarter each way.
  if ((name == "rhombus" || name == "oval") && w == h) {
    w *= 0.75;
    h *= 1.25;
  }
  if (name == "rhombus") return shapeRhombus({.width = w * 1.25, .height = h * 1.25});
  if (name == "oval") return shapeOval({.width = w, .height = h});
  if (name == "semicircle") return shapeArc({.startAngle = -90, .endAngle = 90, .radius = m * 0.75});
  if (name == "sector") {
    if (options.startAngle && options.endAngle) {
      f_print("startAngle, endAngle", *options.startAngle, *options.endAngle);
      return shapeArc({.startAngle = *options.startAngle, .endAngle = *options.endAngle, .radius = h});
    }
    // Equal sides span -45 to 45 degrees, and the cap of 2 opens the sector to a half disc. The
    // radius is the height alone.
    const double rate = rateOf(std::max(w, 9.0), h);
    return shapeArc({.startAngle = -45 * rate, .endAngle = 45 * rate, .radius = h});
  }
  if (name == "star") return shapePointedStar({.radius = m * 0.75, .radius_2_rate = 0.5, .pointed = 5});
  if (name == "heart") return shapeHeart({.pixelSize = m * 6, .isArc = true}).scaled(0.24);
  return {};
}

}  // namespace

std::span<const std::string_view> shapeNames() { return kNames; }

NamedShape sia_make_shpaes(const NamedShapeOptions& options) {
  // The argument of `value_or` is evaluated either way, so a random number is used up even when a
  // name is given.
  const std::string name = options.shapeName.value_or(std::string(kNames[static_cast<std::size_t>(randomInt(0, 15))]));
  NamedShape group{{newAnchoredGroup(stage())}, name, {}};
  // An unknown name yields an empty shape: the group then stays empty but still carries the name.
  if (const Shape shape = drawShape(name, options)) {
    group.shape = shape;
    group.insert(shape);
    if (options.pixelSize) f_objScaleToPixelSize(shape, *options.pixelSize);
  }
  return group;
}

}  // namespace qox
