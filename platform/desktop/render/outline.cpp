/*
 * Builds closed outlines as lists of points, and triangles as indices into them. Rectangles,
 * rounded rectangles and ellipses are centred on the origin and wind clockwise with y pointing
 * down, while a polygon keeps the winding of its coordinates. The last point joins the first
 * without repeating it. Convex outlines can use the cheap fan; others need triangulate, which
 * takes either winding.
 */
#include "platform/desktop/render/outline.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::render {
namespace {

constexpr int kMostSegments = 512;

// Segments for a full turn of radius `pixels`, each chord within a quarter pixel of the arc.
int segmentsFor(double pixels) {
  // Below 0.125 the argument of acos would fall under -1 and give NaN, so tiny radii take the
  // minimum at once.
  if (pixels <= 0.25) return 8;
  // A chord spanning angle t strays r * (1 - cos(t / 2)) from its arc; setting that to 0.25 gives
  // t. Radius 100 gives a step of about 0.1415, and 44.4 rounds up to 45 segments.
  const double step = 2 * std::acos(1 - 0.25 / pixels);
  return std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi / step)), 8, kMostSegments);
}

// Twice the signed area of triangle o a b: positive when it turns clockwise on screen, zero when
// the points are in line.
double cross(Vec o, Vec a, Vec b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool isSame(Vec p, Vec q) { return std::abs(p.x - q.x) < 1e-9 && std::abs(p.y - q.y) < 1e-9; }

// Whether p lies inside or on the triangle a b c, which winds the way `sign` says.
bool isInside(Vec p, Vec a, Vec b, Vec c, double sign) {
  return sign * cross(a, b, p) >= 0 && sign * cross(b, c, p) >= 0 && sign * cross(c, a, p) >= 0;
}

}  // namespace

std::vector<Vec> rectOutline(double width, double height) {
  const double x = width / 2, y = height / 2;
  return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

std::vector<Vec> roundedRectOutline(double width, double height, double radius, double pixelsPerUnit) {
  // A radius over half the shorter side is cut back: 100 by 40 with radius 30 gets 20, so the arcs
  // at each end meet in a shared point, which isSame drops.
  const double r = std::clamp(radius, 0.0, std::min(width, height) / 2);
  if (r <= 0) return rectOutline(width, height);
  const int quarter = std::max(2, segmentsFor(r * pixelsPerUnit) / 4);
  const double x = width / 2 - r, y = height / 2 - r;
  const Vec centres[4] = {{x, -y}, {x, y}, {-x, y}, {-x, -y}};  // Clockwise on screen from the top right.
  std::vector<Vec> outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int s = 0; s <= quarter; ++s) {
      // Corner 0 sweeps from -90 to 0 degrees, and each later corner starts at the angle where the
      // one before ended.
      const double angle = std::numbers::pi / 2 * (corner - 1 + static_cast<double>(s) / quarter);
      const Vec point{centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)};
      if (outline.empty() || !isSame(outline.back(), point)) outline.push_back(point);
    }
  }
  if (outline.size() > 1 && isSame(outline.front(), outline.back())) outline.pop_back();
  return outline;
}

std::vector<Vec> ellipseOutline(double width, double height, double pixelsPerUnit) {
  const int count = segmentsFor(std::max(width, height) / 2 * pixelsPerUnit);
  std::vector<Vec> outline(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double angle = 2 * std::numbers::pi * i / count;
    outline[static_cast<std::size_t>(i)] = {width / 2 * std::cos(angle), height / 2 * std::sin(angle)};
  }
  return outline;
}

std::vector<Vec> polygonOutline(std::span<const double> coordinates) {
  std::vector<Vec> outline;
  for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2) {
    const Vec point{coordinates[i], coordinates[i + 1]};
    if (outline.empty() || !isSame(outline.back(), point)) outline.push_back(point);
  }
  while (outline.size() > 1 && isSame(outline.front(), outline.back())) outline.pop_back();
  return outline;
}

std::vector<std::uint16_t> triangulate(std::span<const Vec> outline) {
  std::vector<std::uint16_t> triangles;
  if (outline.size() < 3) return triangles;
  double area = 0;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    area += outline[j].x * outline[i].y - outline[i].x * outline[j].y;
  }
  // The sign of the doubled area tells the winding; multiplying by it makes convex corners
  // positive either way.
  const double sign = area >= 0 ? 1 : -1;
  std::vector<std::uint16_t> left(outline.size());
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<std::uint16_t>(i);

  std::size_t misses = 0;  // Corners looked at since the last ear was cut.
  for (std::size_t i = 0; left.size() > 3;) {
    const std::size_t n = left.size();
    const std::uint16_t a = left[(i + n - 1) % n], b = left[i % n], c = left[(i + 1) % n];
    bool isEar = sign * cross(outline[a], outline[b], outline[c]) > 0;
    for (std::size_t k = 0; isEar && k < n; ++k) {
      const std::uint16_t other = left[k];
      if (other == a || other == b || other == c) continue;
      isEar = !isInside(outline[other], outline[a], outline[b], outline[c], sign);
    }
    // With no ear left (an outline that crosses itself), cut the corner anyway so that the loop ends.
    if (isEar || misses > n) {
      triangles.insert(triangles.end(), {a, b, c});
      // i stays put, so it now points at c; the modulo below wraps it to 0 when the last entry
      // went.
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i % n));
      misses = 0;
    } else {
      ++i;
      ++misses;
    }
    i %= left.size();
  }
  triangles.insert(triangles.end(), {left[0], left[1], left[2]});
  return triangles;
}

std::vector<std::uint16_t> fan(std::size_t count) {
  std::vector<std::uint16_t> triangles;
  // Five points give 0 1 2, 0 2 3 and 0 3 4; fewer than three give nothing.
  for (std::size_t i = 1; i + 1 < count; ++i) {
    triangles.insert(triangles.end(), {0, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + 1)});
  }
  return triangles;
}

}  // namespace platform::render
