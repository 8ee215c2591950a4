#include "platform/desktop/render/picture_shape.hpp"

#include <algorithm>

namespace platform::render {

std::vector<TexelBox> opaqueBands(int width, int height, const std::uint8_t* rgba) {
  constexpr int kBands = 16, kSmallest = 96;
  constexpr double kKept = 0.85;
  std::vector<TexelBox> bands;
  if (width < kSmallest || height < kSmallest) return bands;
  const int step = (height + kBands - 1) / kBands;
  std::vector<bool> isOpaque(static_cast<std::size_t>(width));
  for (int y0 = 0; y0 < height; y0 += step) {
    const int y1 = std::min(height, y0 + step);
    std::fill(isOpaque.begin(), isOpaque.end(), true);
    for (int y = y0; y < y1; ++y) {
      const std::uint8_t* row = rgba + std::size_t(y) * width * 4;
      for (int x = 0; x < width; ++x) isOpaque[std::size_t(x)] = isOpaque[std::size_t(x)] && row[x * 4 + 3] == 255;
    }
    int from = 0, to = 0;  // The widest run.
    for (int x = 0; x < width;) {
      int end = x;
      while (end < width && isOpaque[std::size_t(end)]) ++end;
      if (end - x > to - from) from = x, to = end;
      x = end + 1;
    }
    if (to - from < width / 8) continue;
    // A band joins the one above when the two as one box, as wide as both share, keep most of what each holds:
    // fewer and larger boxes cut what lies under them into fewer pieces.
    if (!bands.empty() && bands.back().y1 == y0) {
      TexelBox& above = bands.back();
      const int x0 = std::max(above.x0, from), x1 = std::min(above.x1, to);
      const double joined = double(x1 - x0) * (y1 - above.y0);
      const double apart = double(above.x1 - above.x0) * (above.y1 - above.y0) + double(to - from) * (y1 - y0);
      if (x1 > x0 && joined >= kKept * apart) {
        above = {x0, above.y0, x1, y1};
        continue;
      }
    }
    bands.push_back({from, y0, to, y1});
  }
  return bands;
}

}  // namespace platform::render
