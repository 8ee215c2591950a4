#pragma once

#include "qox/globals/orientation.hpp"
#include "qox/qox.hpp"

// Points at and beyond the edges of the visible screen, letterbox margins included, for what flies in and out.
namespace qox {

// The point moved `distance` beyond the nearer edge: the left or right one, or the top or bottom one.
Vec2 f_screenEdgeOutside(Vec2 point, double distance, Orientation orientation = Orientation::Horizontal);

// Where a ray from the content's centre in that compass direction meets the screen's edge, pushed out by `margin`
// (pulled in when it is negative). The points of one edge spread along it as the directions do.
Vec2 f_screenEdgeVertices(double compassDegrees = 0, double margin = 0);

}  // namespace qox
