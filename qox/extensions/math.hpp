#pragma once

#include "qox/qox.hpp"

namespace qox::math {

// Whether the point lies in the rectangle of that top-left corner and size, edges included.
constexpr bool pointInRect(Vec2 point, Vec2 topLeft, Vec2 size) {
  return point.x >= topLeft.x && point.x <= topLeft.x + size.x && point.y >= topLeft.y && point.y <= topLeft.y + size.y;
}

}  // namespace qox::math
