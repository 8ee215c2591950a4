#include "platform/desktop/render/picture_shape.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform::render {
namespace {

// A star of five points in a faint glow, off centre, in a picture of 64 by 64 texels (alpha only matters).
std::vector<std::uint8_t> starPicture() {
  std::vector<std::uint8_t> rgba(64 * 64 * 4, 255);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const double dx = x + 0.5 - 30, dy = y + 0.5 - 34, r = std::hypot(dx, dy);
      const double reach = 14 + 8 * std::cos(5 * std::atan2(dy, dx));
      const int alpha = r < reach ? 255 : r < 17 ? 20 : 0;
      rgba[std::size_t(y * 64 + x) * 4 + 3] = std::uint8_t(alpha);
    }
  }
  return rgba;
}

// The alpha of the picture halved `level` times, as the renderer's copies are: each texel the mean of four.
std::vector<double> halvedAlpha(const std::vector<std::uint8_t>& rgba, int level, int& side) {
  side = 64;
  std::vector<double> alpha(64 * 64);
  for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = rgba[i * 4 + 3];
  for (int l = 0; l < level; ++l) {
    const int half = side / 2;
    std::vector<double> next(std::size_t(half * half));
    for (int y = 0; y < half; ++y) {
      for (int x = 0; x < half; ++x) {
        const auto at = [&](int tx, int ty) { return alpha[std::size_t(ty * side + tx)]; };
        next[std::size_t(y * half + x)] =
            (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1)) / 4;
      }
    }
    alpha = std::move(next), side = half;
  }
  return alpha;
}

// Bilinear filtering with clamped edges at (u, v) from 0 to 1 across.
double sample(const std::vector<double>& alpha, int side, double u, double v) {
  const double x = u * side - 0.5, y = v * side - 0.5;
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  const auto at = [&](int tx, int ty) {
    return alpha[std::size_t(std::clamp(ty, 0, side - 1) * side + std::clamp(tx, 0, side - 1))];
  };
  return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
         (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

bool isInside(const std::vector<Vec>& ring, Vec p) {
  bool inside = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
        p.x < (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x) {
      inside = !inside;
    }
  }
  return inside;
}

double areaOf(const std::vector<Vec>& ring) {
  double twice = 0;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    twice += ring[j].x * ring[i].y - ring[i].x * ring[j].y;
  return std::abs(twice) / 2;
}

// A particle is drawn by the hull of what shows of its picture grown by the reach of filtering in the copy drawn:
// every place where that copy, filtered, is not clear lies inside it, and it is smaller than the box.
TEST(PictureShapeTest, AGrownHullHoldsAllThatFilteringShowsAndLessThanTheBox) {
  const std::vector<std::uint8_t> rgba = starPicture();
  const std::vector<Vec> hull = visibleHull(64, 64, rgba.data());
  double x0 = 64, y0 = 64, x1 = 0, y1 = 0;
  for (const Vec p : hull)
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  x0 = std::max(0.0, x0 - 1), y0 = std::max(0.0, y0 - 1), x1 = std::min(64.0, x1 + 1), y1 = std::min(64.0, y1 + 1);
  for (int level = 0; level <= 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const std::vector<Vec> ring = grownWithin(hull, 1.5 * (1 << level) - 1, x0, y0, x1, y1);
    EXPECT_LE(areaOf(ring), (level == 0 ? 0.8 : 1.0) * (x1 - x0) * (y1 - y0));
    int side = 0;
    const std::vector<double> alpha = halvedAlpha(rgba, level, side);
    for (double y = y0 + 0.05; y < y1; y += 0.1) {
      for (double x = x0 + 0.05; x < x1; x += 0.1) {
        if (sample(alpha, side, x / 64, y / 64) > 0) {
          ASSERT_TRUE(isInside(ring, {x, y})) << "at " << x << ", " << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace platform::render
