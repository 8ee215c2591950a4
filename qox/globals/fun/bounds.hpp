#pragma once

#include "qox/qox.hpp"

namespace qox {

// Whether a point in stage coordinates lies in the object's content bounds, edges included: where drags are dropped.
inline bool isObjPointInsideBounds(Vec2 point, Object object) {
  return object && object.contentBounds().contains(point);
}

// The same test under its other name.
inline bool isPointInsideBounds(Vec2 point, Object object) { return isObjPointInsideBounds(point, object); }

}  // namespace qox
