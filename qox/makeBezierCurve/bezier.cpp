/*
 * Evaluates a Bezier curve by blending neighbouring points on a working copy until one remains.
 */
#include "qox/makeBezierCurve/bezier.hpp"

namespace qox {

engine::Vec2 bezierPoint(const std::vector<engine::Vec2>& controls, double t) {
  if (controls.empty()) return {};
  std::vector<engine::Vec2> points = controls;
  // Values 0, 10, 20 at t = 0.5 become 5, 15, then 10.
  for (std::size_t count = points.size(); count > 1; --count)
    for (std::size_t i = 0; i + 1 < count; ++i) points[i] = points[i] + (points[i + 1] - points[i]) * t;
  return points.front();
}

}  // namespace qox
