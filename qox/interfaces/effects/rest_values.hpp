#pragma once

#include <optional>

#include "qox/globals/rest_state.hpp"
#include "qox/qox.hpp"

namespace qox {

// The rest values of the feedback effects, taken from the object the first time an effect needs each.
inline RestState& restOf(Object object) { return object.extra<RestState>(); }

// Each stores what is still absent and gives the stored values.
inline Vec2 restPlace(Object object) {
  RestState& rest = restOf(object);
  if (!rest.iX) rest.iX = object.x();
  if (!rest.iY) rest.iY = object.y();
  return {*rest.iX, *rest.iY};
}

inline Vec2 restAttentionScale(Object object) {
  RestState& rest = restOf(object);
  if (!rest.iXScale) rest.iXScale = object.xScale();
  if (!rest.iYScale) rest.iYScale = object.yScale();
  return {*rest.iXScale, *rest.iYScale};
}

inline Vec2 restClickScale(Object object) {
  RestState& rest = restOf(object);
  if (!rest.ixS) rest.ixS = object.xScale();
  if (!rest.iyS) rest.iyS = object.yScale();
  return {*rest.ixS, *rest.iyS};
}

inline double restRotation(Object object) {
  RestState& rest = restOf(object);
  if (!rest.iRotation) rest.iRotation = object.rotation();
  return *rest.iRotation;
}

inline double restAlpha(Object object) {
  RestState& rest = restOf(object);
  if (!rest.ialpha) rest.ialpha = object.alpha();
  return *rest.ialpha;
}

}  // namespace qox
