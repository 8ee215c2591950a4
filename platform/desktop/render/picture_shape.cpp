#include "platform/desktop/render/picture_shape.hpp"

#include <algorithm>

#include "platform/desktop/render/outline.hpp"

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

Outline visibleOutline(int width, int height, const std::uint8_t* rgba, const Area& box) {
  // Few bands: each costs two triangles a draw, and past a handful they save little more.
  constexpr int kBands = 8;
  Outline outline;
  const double left = box.xMin * width, right = box.xMax * width, high = box.yMin * height, low = box.yMax * height;
  if (width <= 0 || height <= 0 || right <= left || low <= high) return outline;
  std::vector<int> first(std::size_t(height), width), last(std::size_t(height), -1);
  int top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rgba + std::size_t(y) * width * 4;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* texel = row + x * 4;
      if ((texel[0] | texel[1] | texel[2] | texel[3]) == 0) continue;
      first[std::size_t(y)] = std::min(first[std::size_t(y)], x), last[std::size_t(y)] = x;
    }
    if (last[std::size_t(y)] >= 0) top = std::min(top, y), bottom = y;
  }
  if (bottom < 0) return outline;
  // Within reach of filtering of the box's edges, the box cuts into what shows: it is drawn as it is.
  const int leftmost = *std::min_element(first.begin(), first.end());
  const int rightmost = *std::max_element(last.begin(), last.end());
  if ((left > 0 && leftmost - 0.5 < left) || (right < width && rightmost + 1.5 > right) ||
      (high > 0 && top - 0.5 < high) || (low < height && bottom + 1.5 > low)) {
    return outline;
  }
  // Filtering at a point reads the texels whose centres lie within one texel of it: the rows from the one above a
  // band to the one below it, and, across, a point left of `x0 - 0.5` or right of `x1 + 1.5` reads only clear ones.
  const int from = std::max(0, top - 1), to = std::min(height, bottom + 2);
  const int step = std::max(1, (to - from + kBands - 1) / kBands);
  struct Band {
    double y0, y1, x0, x1;
  };
  std::vector<Band> bands;
  for (int y0 = from; y0 < to; y0 += step) {
    const int y1 = std::min(to, y0 + step);
    int x0 = width, x1 = -1;
    for (int y = std::max(0, y0 - 1); y < std::min(height, y1 + 1); ++y)
      x0 = std::min(x0, first[std::size_t(y)]), x1 = std::max(x1, last[std::size_t(y)]);
    if (x1 < 0) return outline;  // A clear gap across the picture: not one ring.
    const Band band{std::max(high, double(y0)), std::min(low, double(y1)), std::max(left, x0 - 1.0),
                    std::min(right, x1 + 2.0)};
    if (band.y1 > band.y0 && band.x1 > band.x0) bands.push_back(band);
  }
  if (bands.empty()) return outline;
  // Down the left side and up the right, without the points where it runs straight on.
  std::vector<Vec> ring;
  const auto add = [&](double x, double y) {
    const Vec point{x / width, y / height};
    if (!ring.empty() && ring.back().x == point.x && ring.back().y == point.y) return;
    if (ring.size() >= 2) {
      const Vec a = ring[ring.size() - 2], b = ring.back();
      if ((b.x - a.x) * (point.y - b.y) == (b.y - a.y) * (point.x - b.x)) ring.pop_back();
    }
    ring.push_back(point);
  };
  for (const Band& band : bands) add(band.x0, band.y0), add(band.x0, band.y1);
  for (std::size_t i = bands.size(); i-- > 0;) add(bands[i].x1, bands[i].y1), add(bands[i].x1, bands[i].y0);
  if (ring.size() >= 3) {
    const Vec a = ring[ring.size() - 2], b = ring.back(), c = ring.front();
    if ((b.x - a.x) * (c.y - b.y) == (b.y - a.y) * (c.x - b.x)) ring.pop_back();  // Back where it began.
  }
  outline.triangles = triangulate(ring);
  outline.ring = std::move(ring);
  return outline;
}

}  // namespace platform::render
