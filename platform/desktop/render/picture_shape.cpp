#include "platform/desktop/render/picture_shape.hpp"

#include <algorithm>

namespace platform::render {
namespace {

double cross(Vec o, Vec a, Vec b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull of the points, one way round, without points on its straight runs.
std::vector<Vec> convexHull(std::vector<Vec> points) {
  std::ranges::sort(points, [](Vec p, Vec q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
  if (points.size() < 3) return points;
  std::vector<Vec> hull(2 * points.size());
  std::size_t count = 0;
  for (const Vec p : points) {  // The lower chain, then the upper one back.
    while (count >= 2 && cross(hull[count - 2], hull[count - 1], p) <= 0) --count;
    hull[count++] = p;
  }
  for (std::size_t i = points.size() - 1, lower = count + 1; i-- > 0;) {
    while (count >= lower && cross(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
    hull[count++] = points[i];
  }
  hull.resize(count - 1);  // The last point is the first again.
  return hull;
}

// The part of a convex ring on the inner side of one edge of a box: `axis` 0 is x, 1 is y; `isMin` keeps what is
// past `at`, otherwise what is short of it.
std::vector<Vec> cutConvex(const std::vector<Vec>& ring, int axis, double at, bool isMin) {
  const auto coordinate = [axis](Vec p) { return axis == 0 ? p.x : p.y; };
  const auto inside = [&](Vec p) { return isMin ? coordinate(p) >= at : coordinate(p) <= at; };
  std::vector<Vec> kept;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vec a = ring[i], b = ring[(i + 1) % ring.size()];
    if (inside(a)) kept.push_back(a);
    if (inside(a) != inside(b)) {
      const double t = (at - coordinate(a)) / (coordinate(b) - coordinate(a));
      kept.push_back(axis == 0 ? Vec{at, a.y + t * (b.y - a.y)} : Vec{a.x + t * (b.x - a.x), at});
    }
  }
  return kept;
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

std::vector<Vec> visibleHull(int width, int height, const std::uint8_t* rgba) {
  std::vector<Vec> corners;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rgba + std::size_t(y) * width * 4;
    int left = 0, right = width - 1;
    while (left < width && row[left * 4 + 3] == 0) ++left;
    if (left == width) continue;
    while (row[right * 4 + 3] == 0) --right;
    for (const double x : {double(left), double(right + 1)})
      corners.insert(corners.end(), {{x, double(y)}, {x, y + 1.0}});
  }
  return convexHull(std::move(corners));
}

std::vector<Vec> grownWithin(std::span<const Vec> ring, double spare, double x0, double y0, double x1, double y1) {
  std::vector<Vec> moved;
  for (const Vec p : ring) {
    moved.insert(moved.end(), {{p.x - spare, p.y - spare},
                               {p.x + spare, p.y - spare},
                               {p.x + spare, p.y + spare},
                               {p.x - spare, p.y + spare}});
  }
  std::vector<Vec> grown = convexHull(std::move(moved));
  grown = cutConvex(grown, 0, x0, true);
  grown = cutConvex(grown, 0, x1, false);
  grown = cutConvex(grown, 1, y0, true);
  return cutConvex(grown, 1, y1, false);
}

}  // namespace platform::render
