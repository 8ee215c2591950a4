#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/desktop/render/mesh.hpp"

namespace platform::render {

// Texels from (x0, y0) up to but not including (x1, y1).
struct TexelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Where a large picture is opaque: bands of rows, each with the widest run of columns in which every texel of every
// row of the band is fully opaque. Whatever lies under such a run cannot show through it. Bands that are opaque over
// too little to hide much are left out, and neighbours with the same run are joined.
std::vector<TexelBox> opaqueBands(int width, int height, const std::uint8_t* rgba);

// The convex hull of the texels that are not fully clear, around their corners, in texels.
std::vector<Vec> visibleHull(int width, int height, const std::uint8_t* rgba);

// A convex ring grown by `spare` along each axis (the hull of its points moved by up to `spare` either way) and cut to
// the box from (x0, y0) to (x1, y1). The result is convex, within the box, and holds every point within `spare` of
// the ring along both axes.
std::vector<Vec> grownWithin(std::span<const Vec> ring, double spare, double x0, double y0, double x1, double y1);

}  // namespace platform::render
