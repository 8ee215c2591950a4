#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/desktop/render/mesh.hpp"

namespace platform::render {

// Outlines in an item's own coordinates, around the origin. `pixelsPerUnit` sets how finely curves are cut, so
// that no chord strays more than a quarter pixel from the curve.
std::vector<Vec> rectOutline(double width, double height);
std::vector<Vec> roundedRectOutline(double width, double height, double radius, double pixelsPerUnit);
std::vector<Vec> ellipseOutline(double width, double height, double pixelsPerUnit);

// The outline of a polygon from its flat list of coordinates, with repeated points and a repeated first point left out.
std::vector<Vec> polygonOutline(std::span<const double> coordinates);

// Triangles covering a simple outline, concave or not, by ear clipping. An outline that crosses itself still gets
// triangles for every point, though they may not cover it exactly.
std::vector<std::uint16_t> triangulate(std::span<const Vec> outline);

// Triangles of a convex outline.
std::vector<std::uint16_t> fan(std::size_t count);

}  // namespace platform::render
