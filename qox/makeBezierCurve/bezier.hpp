#pragma once

#include <vector>

#include "engine/core/geometry.hpp"

namespace qox {

// The point at t in 0..1 on the Bezier curve of these control points, by repeated interpolation.
engine::Vec2 bezierPoint(const std::vector<engine::Vec2>& controls, double t);

}  // namespace qox
