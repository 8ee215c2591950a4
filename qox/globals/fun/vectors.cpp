#include "qox/globals/fun/vectors.hpp"

#include <cmath>
#include "qox/globals/var.hpp"

namespace qox {

Vec2 f_angle2Vec(double compassDegrees) {
  const double angle = radians(compassDegrees);
  return {std::sin(angle), -std::cos(angle)};
}

Vec2 f_vecScale(Vec2 vector, double factor) { return vector * factor; }

double f_twoPointLength(Vec2 from, Vec2 to) { return (to - from).length(); }

double f_twoPointRotation(Vec2 from, Vec2 to) { return degrees(std::atan2(to.y - from.y, to.x - from.x)); }

double f_angleFromCenter(Vec2 point) { return f_twoPointRotation({centerX, centerY}, point); }

Vec2 f_twoPointMiddle(Vec2 a, Vec2 b) { return mix(a, b, 0.5); }

std::vector<Vec2> f_everyPointBetweenTwoPoints(Vec2 from, Vec2 to, double gap) {
  const double length = f_twoPointLength(from, to);
  if (length == 0 || !(gap > 0)) return {from};
  std::vector<Vec2> points;
  // Counted in whole gaps, so that a length of exactly n gaps reaches its end point with no drift on the way.
  for (int step = 0; step * gap <= length; ++step) points.push_back(mix(from, to, step * gap / length));
  return points;
}

}  // namespace qox
