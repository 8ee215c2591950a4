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

}  // namespace platform::render
