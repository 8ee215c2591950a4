#include "qox/extensions/arc_path.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "qox/globals/fun/number_format.hpp"
#include "qox/globals/fun/vectors.hpp"

namespace qox::arc {
namespace {

double oneDecimal(double value) { return numberFormat(value, "%.1f").value_or(value); }

double distance(Vec2 a, Vec2 b) { return f_twoPointLength(a, b); }

}  // namespace

Vec2 compassPoint(Vec2 center, double radius, double angle) { return center + f_angle2Vec(angle) * radius; }

double nearestAngle(Vec2 center, double radius, Vec2 point) {
  // Rounding to a tenth never reorders distances, so the least rounded distance is the least distance rounded, and
  // only the few candidates within a tenth of it need rounding, which is the dear part.
  std::array<double, 3600> away{};
  double least = INFINITY;
  for (int tenths = 1; tenths < 3600; ++tenths) {
    const Vec2 offset = compassPoint(center, radius, tenths / 10.0) - point;
    away[tenths] = std::abs(offset.x) + std::abs(offset.y);
    least = std::min(least, away[tenths]);
  }
  const double best = oneDecimal(least);
  for (int tenths = 1; tenths < 3600; ++tenths) {  // Upwards, so that a tie goes to the smaller angle.
    if (away[tenths] <= least + 0.11 && oneDecimal(away[tenths]) == best) return tenths / 10.0;
  }
  return 0.1;  // Not reached: the least itself rounds to the best.
}

Vec2 stepCenter(Vec2 start, Vec2 end, int centerOffset) {
  const Vec2 middle = (start + end) / 2;
  const double halfChord = oneDecimal(distance(start, middle));
  const double middleAngle = nearestAngle(middle, halfChord, start);
  const auto rounded = [](Vec2 p) { return Vec2{oneDecimal(p.x), oneDecimal(p.y)}; };
  const Vec2 ahead = rounded(compassPoint(middle, halfChord, std::fmod(middleAngle + 90, 360)));
  const Vec2 behind = rounded(compassPoint(middle, halfChord, std::fmod(middleAngle + 270, 360)));
  return middle + (ahead - behind) * 0.05 * centerOffset;
}

Path stepPath(Vec2 start, Vec2 end, double rangeDegree, bool isClockwise, int centerOffset) {
  const double step = isClockwise ? rangeDegree : -rangeDegree;
  const double tolerance = std::abs(step);
  const Vec2 center = stepCenter(start, end, std::clamp(centerOffset, -16, 16));

  Path path{.center = center, .radius = oneDecimal(distance(start, center))};
  double angle = nearestAngle(center, path.radius, start);
  const double endAngle = nearestAngle(center, path.radius, end);
  while ((angle < endAngle - tolerance || angle > endAngle + tolerance) && path.points.size() < 361) {
    angle = std::fmod(angle + step + 360, 360);
    path.points.push_back(compassPoint(center, path.radius, angle));
  }
  return path;
}

Path halfDegreePath(Vec2 start, Vec2 end, bool isClockwise, double centerOffset) {
  const Vec2 middle = (start + end) / 2;
  // The display angle taken as a compass one: a quarter turn anticlockwise from the way to the start.
  const Vec2 center = middle + f_angle2Vec(f_twoPointRotation(middle, start)) * centerOffset;

  double angle = f_twoPointRotation(center, start) + 90;
  const double endAngle = f_twoPointRotation(center, end) + 90;
  if (isClockwise && endAngle < angle) angle -= 360;
  if (!isClockwise && angle < endAngle) angle += 360;
  const double step = isClockwise ? 0.5 : -0.5;

  Path path{.center = center, .radius = distance(start, center)};
  const int count = static_cast<int>(std::floor(std::abs(endAngle - angle) / 0.5 + 1e-9)) + 1;
  for (int i = 0; i < count; ++i) path.points.push_back(compassPoint(center, path.radius, angle + step * i));
  return path;
}

}  // namespace qox::arc
