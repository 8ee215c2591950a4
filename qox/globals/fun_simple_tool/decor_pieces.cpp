/*
 * Makes loose rectangles and stars at one shared point, with sizes drawn at random in tenths.
 */
#include "qox/globals/fun_simple_tool/decor_pieces.hpp"

#include <algorithm>
#include <cstddef>

#include "qox/globals/fun/vertices.hpp"
#include "qox/globals/var.hpp"

namespace qox {
namespace {

// The rate is cut to whole tenths before the draw, so 0.65 acts as 0.6.
double sizeFactor(double sizeRate) { return randomInt(static_cast<int>(sizeRate * 10), 10) * 0.1; }

Vec2 placeOf(const std::optional<double>& x, const std::optional<double>& y) {
  return {x.value_or(centerX - 300), y.value_or(centerY)};
}

}  // namespace

std::vector<Shape> fst_newManyRibbon(const RibbonOptions& options) {
  std::vector<Shape> ribbons;
  for (int i = 0; i < options.amount; ++i) {
    const double width = options.w * sizeFactor(options.sizeRate);
    const double height = options.h * sizeFactor(options.sizeRate);
    ribbons.push_back(newRect(stage(), width, height).at(placeOf(options.x, options.y)));
  }
  return ribbons;
}

std::vector<Shape> fst_newManyShapeStar(const ShapeStarOptions& options) {
  // One factor for both radii keeps the star's proportions: 0.8 turns 45 and 21 into 36 and 16.8.
  const double factor = sizeFactor(options.sizeRate);
  std::vector<Shape> stars;
  // A negative amount, cast unclamped to an unsigned size, would ask for an enormous reservation.
  stars.reserve(static_cast<std::size_t>(std::max(options.amount, 0)));
  for (int i = 0; i < options.amount; ++i) {
    stars.push_back(
        newPolygon(stage(), f_shapeStarVertices(options.vertices, options.radius * factor, options.radius_2 * factor))
            .at(placeOf(options.x, options.y)));
  }
  return stars;
}

}  // namespace qox
