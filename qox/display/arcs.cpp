/*
 * Samples ellipses by a step in radians and circles by whole degrees, then hands the points to the
 * line and polygon makers.
 */
#include "qox/display/arcs.hpp"

#include <cmath>

#include "qox/globals/fun/vectors.hpp"

namespace qox {

std::vector<Vec2> arcPoints(const ArcOptions& options) {
  std::vector<Vec2> points;
  const double from = radians(options.s);
  const double sweep = radians(options.e) - from;
  // Written as a negation so that a NaN increment is turned away along with zero and negative
  // ones.
  if (!(options.increment > 0) || sweep < 0) return points;
  // The small addition keeps a last sample that rounding would put just short of the end; the 1
  // counts the start. A full turn at 0.02 gives floor(314.16) + 1 = 315 points.
  const int count = static_cast<int>(std::floor(sweep / options.increment + 1e-9)) + 1;
  for (int i = 0; i < count; ++i) {
    const double t = from + i * options.increment;
    // The sine is negated because y runs down the screen.
    points.push_back({options.w / 2 * std::cos(t), -options.h / 2 * std::sin(t)});
  }
  return points;
}

Group arcLine(Group parent, Vec2 at, const ArcOptions& options) {
  const Group group = newGroup(parent);
  std::vector<Vec2> points{{0, 0}};
  for (const Vec2 point : arcPoints(options)) points.push_back(point);
  newLine(group, std::move(points)).stroked(options.strokeWidth, options.strokeColor);
  group.setRotation(options.rotation);
  group.setPosition(at);
  return group;
}

Shape polygonArc(Group parent, Vec2 at, const ArcOptions& options) {
  return newPolygon(parent, arcPoints(options))
      .tinted(options.fillColor)
      .stroked(options.strokeWidth, options.strokeColor)
      .at(at)
      .rotated(options.rotation);
}

std::vector<Vec2> arcSliceVertices(double startAngle, double endAngle, double radius) {
  std::vector<Vec2> outline{{0, 0}};
  // From 0 to 45.5 this counts 46 points, the last at 45; an end before the start leaves the
  // centre alone.
  const int count = endAngle < startAngle ? 0 : static_cast<int>(std::floor(endAngle - startAngle)) + 1;
  for (int i = 0; i < count; ++i) outline.push_back(f_angle2Vec(startAngle + i) * radius);
  return outline;
}

Shape newArc(double startAngle, double endAngle, double radius) {
  return newPolygon(stage(), arcSliceVertices(startAngle, endAngle, radius));
}

}  // namespace qox
