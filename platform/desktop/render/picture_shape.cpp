#include "platform/desktop/render/picture_shape.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::render {
namespace {

// The convex hull, turning one way throughout, without points on its sides.
std::vector<Vec> convexHull(std::vector<Vec> points) {
  std::ranges::sort(points, [](Vec a, Vec b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  std::vector<Vec> hull(2 * points.size());
  std::size_t count = 0;
  const auto add = [&](Vec point, std::size_t least) {
    while (count >= least && cross(hull[count - 1] - hull[count - 2], point - hull[count - 1]) <= 0) --count;
    hull[count++] = point;
  };
  for (const Vec point : points) add(point, 2);  // The lower chain, then back along the upper one.
  for (std::size_t i = points.size() - 1, lower = count + 1; i-- > 0;) add(points[i], lower);
  hull.resize(count - 1);
  return hull;
}

// The triangles of a convex ring whose sides inside it are shortest together. Across the ring from i to j, the
// least length of those sides, and the point that makes a triangle with i and j.
std::vector<std::uint16_t> lightestTriangles(const std::vector<Vec>& ring) {
  const std::size_t n = ring.size();
  std::vector<double> least(n * n, 0);
  std::vector<std::size_t> apex(n * n, 0);
  const auto length = [&](std::size_t i, std::size_t j) {
    return j == i + 1 || (i == 0 && j == n - 1) ? 0.0 : std::hypot(ring[j].x - ring[i].x, ring[j].y - ring[i].y);
  };
  for (std::size_t span = 2; span < n; ++span) {
    for (std::size_t i = 0; i + span < n; ++i) {
      const std::size_t j = i + span;
      least[i * n + j] = INFINITY;
      for (std::size_t m = i + 1; m < j; ++m) {
        const double cost = least[i * n + m] + least[m * n + j] + length(i, m) + length(m, j);
        if (cost < least[i * n + j]) least[i * n + j] = cost, apex[i * n + j] = m;
      }
    }
  }
  std::vector<std::uint16_t> triangles;
  std::vector<std::pair<std::size_t, std::size_t>> open;
  if (n >= 3) open.emplace_back(0, n - 1);
  while (!open.empty()) {
    const auto [i, j] = open.back();
    open.pop_back();
    const std::size_t m = apex[i * n + j];
    triangles.insert(triangles.end(), {std::uint16_t(i), std::uint16_t(m), std::uint16_t(j)});
    if (m > i + 1) open.emplace_back(i, m);
    if (j > m + 1) open.emplace_back(m, j);
  }
  return triangles;
}

// Fills in the ring's measures, in texels, and takes it from texels to 0 to 1 across the picture.
Ring measured(Ring ring, int width, int height) {
  const std::size_t n = ring.ring.size();
  double sides = 0;
  for (std::size_t i = 0; i + 2 < ring.triangles.size(); i += 3) {
    const Vec a = ring.ring[ring.triangles[i]], b = ring.ring[ring.triangles[i + 1]],
              c = ring.ring[ring.triangles[i + 2]];
    sides += std::hypot(b.x - a.x, b.y - a.y) + std::hypot(c.x - b.x, c.y - b.y) + std::hypot(a.x - c.x, a.y - c.y);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Vec a = ring.ring[i], b = ring.ring[(i + 1) % n];
    ring.perimeter += std::hypot(b.x - a.x, b.y - a.y);
  }
  ring.area = std::abs(signedArea(ring.ring));
  ring.inner = std::max(0.0, (sides - ring.perimeter) / 2);
  for (Vec& point : ring.ring) point = {point.x / width, point.y / height};
  return ring;
}

}  // namespace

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

Ring visibleHull(int width, int height, const std::uint8_t* rgba, const Area& box, std::size_t most, double worth,
                 double fringe) {
  // Filtering at a point reads the texels whose centres lie within one texel of it across and down: a texel that is
  // not clear can light the points up to a texel and a half past its top left corner and half a texel before it.
  const double spare = 1.0 / 16 + fringe;  // A sliver against rounding, where the rasteriser and the sampler meet.
  const double left = box.xMin * width, right = box.xMax * width, top = box.yMin * height, bottom = box.yMax * height;
  std::vector<Vec> corners;
  const auto add = [&](double x, double y) {
    corners.push_back({std::clamp(x, left, right), std::clamp(y, top, bottom)});
  };
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rgba + std::size_t(y) * width * 4;
    const auto isClear = [row](int x) { return (row[x * 4] | row[x * 4 + 1] | row[x * 4 + 2] | row[x * 4 + 3]) == 0; };
    int first = 0, last = width - 1;
    while (first < width && isClear(first)) ++first;
    if (first == width) continue;
    while (isClear(last)) --last;
    const double x0 = first - 0.5 - spare, x1 = last + 1.5 + spare, y0 = y - 0.5 - spare, y1 = y + 1.5 + spare;
    add(x0, y0), add(x0, y1), add(x1, y0), add(x1, y1);
  }
  std::vector<Vec> ring = convexHull(std::move(corners));
  const double boxArea = (right - left) * (bottom - top);
  if (ring.size() < 3 || boxArea <= 0) return {};

  // Taking out the side from point i to the next, the sides before and after it are drawn on to meet beyond it.
  while (ring.size() > std::max<std::size_t>(most, 3)) {
    const std::size_t n = ring.size();
    double least = INFINITY;
    std::size_t taken = n;
    Vec meeting;
    for (std::size_t i = 0; i < n; ++i) {
      const Vec before = ring[(i + n - 1) % n], from = ring[i], to = ring[(i + 1) % n], after = ring[(i + 2) % n];
      const Vec towards = from - before, back = to - after;
      const double across = cross(towards, back);
      if (std::abs(across) < 1e-12) continue;  // Parallel: they never meet.
      const double t = cross(after - before, back) / across, s = cross(after - before, towards) / across;
      if (t <= 1 || s <= 1) continue;  // They meet behind the side.
      const Vec point{before.x + t * towards.x, before.y + t * towards.y};
      if (point.x < left || point.x > right || point.y < top || point.y > bottom) continue;
      const double added = std::abs(cross(point - from, to - from)) / 2;
      if (added < least) least = added, taken = i, meeting = point;
    }
    if (taken == n) break;
    ring[taken] = meeting;
    ring.erase(ring.begin() + std::ptrdiff_t((taken + 1) % n));
  }
  if (std::abs(signedArea(ring)) > worth * boxArea) return {};
  Ring hull{.ring = std::move(ring)};
  hull.triangles = lightestTriangles(hull.ring);
  return measured(std::move(hull), width, height);
}

}  // namespace platform::render
