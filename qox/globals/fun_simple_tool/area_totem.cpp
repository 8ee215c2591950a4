#include "qox/globals/fun_simple_tool/area_totem.hpp"

#include <algorithm>
#include <cmath>

#include "qox/extensions/table.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun/vectors.hpp"
#include "qox/globals/var.hpp"

namespace qox {
namespace {

constexpr const char* kDecor[] = {"gift_5.png",       "gift_6.png",      "gift_7.png",      "leaf_22.png",
                                  "leaf_17.png",      "star_72.png",     "star_70.png",     "star_12.png",
                                  "snowflake_10.png", "snowflake_9.png", "snowflake_7.png", "ribbon_11.png",
                                  "ribbon_8.png",     "ribbon_10.png"};

std::vector<std::string> defaultDecor() {
  std::vector<std::string> paths;
  for (const char* name : kDecor) paths.push_back(std::string(qoxImgPath) + name);
  return paths;
}

// Column by column, top to bottom: a candidate near any kept point is dropped alone.
std::vector<Vec2> scatteredPoints(double w, double h, double gap) {
  const int columns = isLandscape ? 9 : 6, rows = isLandscape ? 6 : 9;
  const int left = static_cast<int>(std::floor(-w / 2)), right = static_cast<int>(std::floor(w / 2));
  const int top = static_cast<int>(std::floor(-h / 2)), bottom = static_cast<int>(std::floor(h / 2));
  const int sx = static_cast<int>(std::floor(w / columns)), sy = static_cast<int>(std::floor(h / rows));
  std::vector<Vec2> kept;
  if (sx <= 0 || sy <= 0) return kept;  // A step of 0 would never leave its column.
  for (int x = left; x <= right; x += sx) {
    for (int y = top; y <= bottom; y += sy) {
      const Vec2 candidate{static_cast<double>(x + randomInt(-sx, sx)), static_cast<double>(y + randomInt(-sy, sy))};
      const bool isCrowded =
          std::ranges::any_of(kept, [&](Vec2 point) { return std::floor(f_twoPointLength(point, candidate)) <= gap; });
      if (!isCrowded) kept.push_back(candidate);
    }
  }
  return kept;
}

}  // namespace

Group fst_areaTotem(const AreaTotemOptions& options) {
  const double gap = options.pointGapPixelSize;
  const int minSize = options.minPixelSize.value_or(static_cast<int>(std::floor(gap / 2)));
  const int maxSize = std::max(minSize, options.maxPixelSize.value_or(static_cast<int>(std::floor(gap * 1.5))));
  const int maxRotation = std::max(options.minRotation, options.maxRotation);
  const std::vector<std::string> paths = options.t_imgPathName.empty() ? defaultDecor() : options.t_imgPathName;

  const Group group = newAnchoredGroup();
  for (const Vec2 point : scatteredPoints(options.w.value_or(actualW), options.h.value_or(actualH), gap)) {
    const std::string* path = table::getRandom(paths);
    const Shape picture = path ? newImage(group, *path) : Shape{};
    f_objScaleToPixelSize(picture, randomInt(minSize, maxSize));
    picture.setPosition(point);
    picture.setRotation(randomInt(options.minRotation, maxRotation));
    picture.setFillColor(options._color_);
  }
  group.setPosition(options.x, options.y);
  return group;
}

}  // namespace qox
