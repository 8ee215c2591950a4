/*
 * Holds the box and transform arithmetic that is not inline in the header.
 */
#include "engine/core/geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

double Vec2::length() const { return std::hypot(x, y); }

Bounds Bounds::united(const Bounds& other) const {
  return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
          std::max(yMax, other.yMax)};
}

Bounds Bounds::intersected(const Bounds& other) const {
  return {std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
          std::min(yMax, other.yMax)};
}

Bounds Transform::operator()(const Bounds& box) const {
  const Vec2 corners[] = {(*this)(Vec2{box.xMin, box.yMin}), (*this)(Vec2{box.xMax, box.yMin}),
                          (*this)(Vec2{box.xMin, box.yMax}), (*this)(Vec2{box.xMax, box.yMax})};
  // Starts from a corner rather than an empty box, which would pull the origin into the result.
  Bounds mapped{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Vec2& corner : corners) mapped = mapped.united({corner.x, corner.y, corner.x, corner.y});
  return mapped;
}

Transform Transform::inverse() const {
  const double det = determinant();
  if (det == 0 || !std::isfinite(det)) return {};
  const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // The offset is the old one mapped through the inverted matrix and negated. Scale 2 with `tx` 10
  // gives scale 0.5 with `tx` -5, so 14 goes back to 2.
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
