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

// A ring from 0 to 1 across a picture, with its triangles, and its measures in texels of the copy it was found for:
// what it covers, the length of its sides and that of the sides its triangles share inside it.
struct Ring {
  std::vector<Vec> ring;
  std::vector<std::uint16_t> triangles;
  double area = 0, perimeter = 0, inner = 0;
};

// A ring of at most `most` points around all that a copy of a picture, premultiplied, can show drawn with bilinear
// filtering within `box` (from 0 to 1 as well): every point that reads a texel that is not clear, and a sliver more
// against rounding, and `fringe` texels more for a ring drawn with a soft edge of its own. Outside it the copy is
// clear, so that under blending that keeps what is under a clear texel, a picture drawn by the ring looks the same as
// drawn by the box. It is the hull of what shows, cut by the box, with the sides that add least when their neighbours
// are drawn on to meet taken out until `most` are left. Its triangles are those whose sides inside it are shortest
// together: a rasteriser that shades blocks of pixels shades the blocks along such a side once for each triangle.
// Empty when it would cover more than `worth` of the box, or nothing shows.
Ring visibleHull(int width, int height, const std::uint8_t* rgba, const Area& box, std::size_t most, double worth,
                 double fringe = 0);

}  // namespace platform::render
