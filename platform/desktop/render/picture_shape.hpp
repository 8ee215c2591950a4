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

// A ring with its triangles, from 0 to 1 across a picture.
struct Outline {
  std::vector<Vec> ring;
  std::vector<std::uint16_t> triangles;
};

// Everything that one copy of a picture, premultiplied, can show when drawn with bilinear filtering, within `box`:
// bands of rows, each across the columns from the first texel that is not clear in the band or the rows beside it to
// the last, and half a texel further, so that a point outside the ring reads only clear texels. A picture drawn under
// blending that keeps what is under a clear texel looks the same drawn by this ring as by its whole box, and mostly
// costs less: a star covers much less than its box. Empty when what shows is not one piece from top to bottom, or when
// the box cuts into it, as a box taken from the full-size picture may for a halved copy: along the cut the ring's
// edges would round differently from the box's and light other pixels.
Outline visibleOutline(int width, int height, const std::uint8_t* rgba, const Area& box);

}  // namespace platform::render
