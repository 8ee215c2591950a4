/*
 * Computes point lists for outlines from compass angles and holds no state. Arcs and curves are
 * sampled densely, rounded, then thinned by f_getDistanceVertices, so their samples must run in
 * drawing order. Polygons and stars set their corners directly, without thinning, and the closed
 * line is the polygon with one point more.
 */
#include "qox/globals/fun/vertices.hpp"

#include <cmath>

#include "qox/globals/fun/number_format.hpp"
#include "qox/globals/fun/vectors.hpp"
#include "qox/globals/var.hpp"

namespace qox {
namespace {

// Each coordinate as the format prints it: "%.2f" to two decimals.
Vec2 rounded(Vec2 point, std::string_view format) {
  return {numberFormat(point.x, format).value_or(point.x), numberFormat(point.y, format).value_or(point.y)};
}

// Halves go towards positive on both sides of zero: -2.5 gives -2, where std::round would give -3.
double halvesUp(double value) { return std::floor(value + 0.5); }

}  // namespace

std::vector<Vec2> f_getDistanceVertices(const std::vector<Vec2>& points, double minDistance) {
  if (points.empty()) return {};
  std::vector<Vec2> kept{points.front()};
  for (const Vec2 point : points) {
    // The first point is met again here at distance 0, which a `minDistance` above 0 turns away.
    if (f_twoPointLength(kept.back(), point) >= minDistance) kept.push_back(point);
  }
  // The end may lie closer than `minDistance`: points 10 apart from 0 to 70, thinned by 30, keep
  // 0, 30, 60 and 70.
  if (points.back() != kept.back()) kept.push_back(points.back());
  return kept;
}

std::vector<Vec2> f_twoPointArcVertices(Vec2 from, Vec2 to, double offset, bool isClockwise, double minDistance) {
  // The compass angle that equals the chord's display angle points to the chord's left.
  const Vec2 center = f_twoPointMiddle(from, to) + f_angle2Vec(f_twoPointRotation(from, to)) * offset;
  const double radius = f_twoPointLength(from, center);
  // The display angle towards the centre, less 90, is the compass angle from the centre back to
  // the point. From (0, 0) to (200, 0) with offset 100 the centre is (100, -100), `start` is -135
  // and `end` -225; clockwise lifts `end` to 135, a sweep of 270 degrees.
  double start = f_twoPointRotation(from, center) - 90;
  double end = f_twoPointRotation(to, center) - 90;
  if (isClockwise && end < start) end += 360;
  if (!isClockwise && start < end) start += 360;
  // Without this rounding, noise such as 269.9999999 would floor to 269 below and lose the last
  // sample.
  start = numberFormat(start, "%.2f").value_or(start);
  end = numberFormat(end, "%.2f").value_or(end);

  std::vector<Vec2> samples;
  const double step = isClockwise ? 1 : -1;
  const int count = static_cast<int>(std::floor(std::abs(end - start))) + 1;
  samples.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) samples.push_back(rounded(center + f_angle2Vec(start + i * step) * radius, "%.2f"));
  return f_getDistanceVertices(samples, minDistance);
}

std::vector<Vec2> f_twoPointCurveVertices(const CurvePoints& points) {
  const Vec2 from{points.x1.value_or(99), points.y1.value_or(centerY)};
  const Vec2 control{points.controlX.value_or(centerX), points.controlY.value_or(630)};
  const Vec2 to{points.x2.value_or(870), points.y2.value_or(centerY)};
  std::vector<Vec2> samples;
  double t = 0;
  for (int i = 0; i < 99; ++i) {
    // Stepping before sampling runs t from 0.01 to 0.99, so thinning pins the first and last
    // samples, not the curve's ends.
    t += 0.01;
    samples.push_back(rounded(mix(mix(from, control, t), mix(control, to, t), t), "%.1f"));  // de Casteljau
  }
  return f_getDistanceVertices(samples, points.minDistance);
}

std::vector<Vec2> f_shapeEquilateralVertices(int corners, double size) {
  std::vector<Vec2> outline;
  for (int i = 0; i < corners; ++i) {
    const Vec2 corner = f_angle2Vec(i * 360.0 / corners) * (size / 2);
    outline.push_back({halvesUp(corner.x), halvesUp(corner.y)});
  }
  return outline;
}

std::vector<Vec2> f_shapeStarVertices(int points, double outerRadius, double innerRadius) {
  const double step = 360.0 / points;
  std::vector<Vec2> outline;
  for (int i = 0; i < points; ++i) {
    outline.push_back(f_angle2Vec(step * i) * outerRadius);
    outline.push_back(f_angle2Vec(step * i + step / 2) * innerRadius);
  }
  return outline;
}

std::vector<Vec2> f_lineEquilateralVertices(int corners, double size) {
  std::vector<Vec2> outline = f_shapeEquilateralVertices(corners, size);
  // An empty outline, from a count of 0 or less, has no front to copy.
  if (!outline.empty()) outline.push_back(outline.front());
  return outline;
}

}  // namespace qox
