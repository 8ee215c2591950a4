/*
 * Turns sizes and angles into lists of corners and fills them as polygons on the stage. The oval
 * and the pie slice go to arc helpers; the other builders pass their corners to polygon(). The
 * functions that return vertices only compute, so an outline can be had without drawing it. The
 * hearts and the five-pointed star scale fixed drawings, while the rest follow from their options.
 */
#include "qox/display/mPolygon.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "qox/display/arcs.hpp"
#include "qox/globals/fun/vectors.hpp"
#include "qox/globals/fun/vertices.hpp"
#include "qox/globals/var_palette.hpp"

namespace qox {
namespace {

// Ten corners each, clockwise: the star from its top point, the heart from the notch between its lobes.
constexpr std::array<Vec2, 10> kStar{{{0, -5.5},
                                      {1.35, -1.75},
                                      {5.25, -1.75},
                                      {2.15, 0.8},
                                      {3.25, 4.5},
                                      {0, 2.25},
                                      {-3.25, 4.5},
                                      {-2.15, 0.75},
                                      {-5.25, -1.75},
                                      {-1.35, -1.75}}};
// heartVertices() picks corners 0, 4, 5 and 6 by index for its round lobes, so the order matters
// as well as the shape.
constexpr std::array<Vec2, 10> kHeart{
    {{0, 0}, {3, -3}, {6, -3}, {8, 0}, {8, 4}, {0, 10.5}, {-8, 4}, {-8, 0}, {-6, -3}, {-3, -3}}};

constexpr double kLobeSpacing = 3;

// Snaps to whole units, which also clears the tiny remainders of sine and cosine. Halves go up,
// also below zero: -2.5 becomes -2, where std::round would give -3.
Vec2 roundedCorner(double compassDegrees, double distance) {
  const Vec2 corner = f_angle2Vec(compassDegrees) * distance;
  return {std::floor(corner.x + 0.5), std::floor(corner.y + 0.5)};
}

Shape polygon(std::vector<Vec2> outline) { return newPolygon(stage(), std::move(outline)); }

}  // namespace

Shape shapeEquilateral(const EquilateralOptions& options) {
  return polygon(f_shapeEquilateralVertices(options.vertices, options.radius));
}

std::vector<Vec2> triangleVertices(const TriangleOptions& options) {
  // The base corners stand `angle` to either side of the bottom of the circle, so they are twice
  // that apart seen from the centre and exactly `angle` apart seen from the apex. At 90 and a
  // radius of 300 the corners are (0, -150), (150, 0) and (-150, 0). The limits keep the base
  // corners from meeting each other near 0 or the apex near 180.
  const double angle = std::clamp(options.angle, 1.0, 170.0);
  const double distance = options.radius / 2;
  return {roundedCorner(0, distance), roundedCorner(180 - angle, distance), roundedCorner(180 + angle, distance)};
}

Shape shapeTriangle(const TriangleOptions& options) { return polygon(triangleVertices(options)); }

// The corners of the shorter edge move in by half the difference each.
std::vector<Vec2> trapezoidVertices(const TrapezoidOptions& options) {
  const double half = std::max(options.top, options.bottom) / 2;
  // A top of 200 over a bottom of 300 gives a half of 150 and an inset of 50: top corners at -100
  // and 100, bottom ones at -150 and 150.
  const double inset = std::abs(options.top - options.bottom) / 2;
  const double topInset = options.top < options.bottom ? inset : 0;
  const double bottomInset = options.top < options.bottom ? 0 : inset;
  const double y = options.twoSide / 2;
  return {{-half + topInset, -y}, {-half + bottomInset, y}, {half - bottomInset, y}, {half - topInset, -y}};
}

Shape shapeTrapezoid(const TrapezoidOptions& options) { return polygon(trapezoidVertices(options)); }

Shape shapeRhombus(const RhombusOptions& options) {
  return polygon({roundedCorner(0, options.height / 2), roundedCorner(90, options.width / 2),
                  roundedCorner(180, options.height / 2), roundedCorner(270, options.width / 2)});
}

Shape shapeParallelogram(const ParallelogramOptions& options) {
  const Vec2 half{options.width / 2, options.height / 2};
  const double shift = options.displacement;
  return polygon({{-half.x + shift, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x + shift, -half.y}});
}

Shape shapeOval(const OvalOptions& options) {
  return polygonArc(stage(), {0, 0},
                    {.w = options.width, .h = options.height, .strokeColor = _Y_, .strokeWidth = 0, .fillColor = _W_});
}

Shape shapeStar(const StarOptions& options) {
  std::vector<Vec2> outline;
  outline.reserve(std::size(kStar));
  // The drawing's top point lies 5.5 from its centre, so a radius of 200 scales by 20 and puts
  // that point 110 up, not 200.
  for (const Vec2 corner : kStar) outline.push_back(corner * (options.radius * 0.1));
  return polygon(std::move(outline));
}

std::vector<Vec2> pointedStarVertices(const PointedStarOptions& options) {
  double inner = options.radius_2.value_or(options.radius * options.radius_2_rate);
  if (inner <= 0) inner = options.radius * 0.1;
  // Dividing as doubles keeps the turn even for counts that do not divide 360. Three points stand
  // at 0, 120 and 240, with inner corners at 60, 180 and 300.
  const double between = options.angle_1.value_or(360.0 / options.pointed);
  const double toInner = options.angle_2.value_or(180.0 / options.pointed);
  std::vector<Vec2> outline;
  for (int i = 0; i < options.pointed; ++i) {
    outline.push_back(f_angle2Vec(between * i) * options.radius);
    outline.push_back(f_angle2Vec(between * i + toInner) * inner);
  }
  return outline;
}

Shape shapePointedStar(const PointedStarOptions& options) { return polygon(pointedStarVertices(options)); }

Shape shapeArc(const ArcShapeOptions& options) { return newArc(options.startAngle, options.endAngle, options.radius); }

// Round lobes: an arc from the notch to the right-hand corner, the bottom point, an arc from the left-hand corner
// back to the notch. The arcs keep a point every few units, so that a small heart's lobes are round too.
std::vector<Vec2> heartVertices(double scale, std::optional<double> arcOffset) {
  std::vector<Vec2> outline;
  if (!arcOffset) {
    for (const Vec2 corner : kHeart) outline.push_back(corner * scale);
    return outline;
  }
  const Vec2 notch = kHeart[0] * scale;
  // This arc replaces corners 1 to 3 and the one below replaces 7 to 9; both take the same offset
  // so that the lobes match.
  outline = f_twoPointArcVertices(notch, kHeart[4] * scale, *arcOffset, true, kLobeSpacing);
  outline.push_back(kHeart[5] * scale);
  for (const Vec2 point : f_twoPointArcVertices(kHeart[6] * scale, notch, *arcOffset, true, kLobeSpacing)) {
    outline.push_back(point);
  }
  return outline;
}

Shape shapeHeart(const HeartOptions& options) {
  // A size of 150 scales the drawing, 16 units wide, by 8.19 to about 131 wide. The arc offset
  // grows with the size too, here 15, so round lobes keep their form.
  const double size = options.pixelSize <= 10 ? 20 : options.pixelSize;
  return polygon(heartVertices(size * 0.0546, options.isArc ? std::optional(size * 0.1) : std::nullopt));
}

Shape shapeHeart_2(const Heart2Options& options) {
  // The rate scales the drawing directly, with no least size: at 1 the straight-edged heart is 16
  // wide and 13.5 high.
  return polygon(heartVertices(options.sizeRate, options.isArc ? std::optional(options.sizeRate * 2) : std::nullopt));
}

}  // namespace qox
