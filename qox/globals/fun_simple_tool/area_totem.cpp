/*
 * Scatters randomly chosen, sized and turned pictures over an area. scatteredPoints first settles
 * all the positions, then fst_areaTotem dresses each one with a picture from the caller's list or
 * the default decor. Positions are measured from the area's centre, so placing the group at the
 * end moves the whole scatter.
 */
#include "qox/globals/fun_simple_tool/area_totem.hpp"

#include <algorithm>
#include <cmath>

#include "qox/extensions/table.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun/vectors.hpp"
#include "qox/globals/var.hpp"

namespace qox {
namespace {

// Each picture in the folder it is baked in: the sparkle and two snowflakes are shared with the tracing board and the
// beach, the rest are the effects' own.
struct DecorPicture {
  std::string_view folder;
  const char* name;
};
constexpr DecorPicture kDecor[] = {
    {qoxImgPath, "gift_5.png"},      {qoxImgPath, "gift_6.png"},      {qoxImgPath, "gift_7.png"},
    {qoxImgPath, "leaf_22.png"},     {qoxImgPath, "leaf_17.png"},     {qoxImgPath, "star_72.png"},
    {imagesPath, "star_70.png"},     {qoxImgPath, "star_12.png"},     {imagesPath, "snowflake_10.png"},
    {qoxImgPath, "snowflake_9.png"}, {imagesPath, "snowflake_7.png"}, {qoxImgPath, "ribbon_11.png"},
    {qoxImgPath, "ribbon_8.png"},    {qoxImgPath, "ribbon_10.png"}};

std::vector<std::string> defaultDecor() {
  std::vector<std::string> paths;
  // Folder and name are joined with nothing between them, so a folder path has to end in its own
  // separator.
  for (const DecorPicture& picture : kDecor) paths.push_back(std::string(picture.folder) + picture.name);
  return paths;
}

// Column by column, top to bottom: a candidate near any kept point is dropped alone.
std::vector<Vec2> scatteredPoints(double w, double h, double gap) {
  const int columns = isLandscape ? 9 : 6, rows = isLandscape ? 6 : 9;
  const int left = static_cast<int>(std::floor(-w / 2)), right = static_cast<int>(std::floor(w / 2));
  const int top = static_cast<int>(std::floor(-h / 2)), bottom = static_cast<int>(std::floor(h / 2));
  // An area of 900 by 600 in landscape gives steps of 100 both ways; with both edges included the
  // loops try 10 by 7 candidates.
  const int sx = static_cast<int>(std::floor(w / columns)), sy = static_cast<int>(std::floor(h / rows));
  std::vector<Vec2> kept;
  if (sx <= 0 || sy <= 0) return kept;  // A step of 0 would never leave its column.
  for (int x = left; x <= right; x += sx) {
    for (int y = top; y <= bottom; y += sy) {
      // The jitter reaches a full step either way, so neighbours can land on top of each other, or
      // outside the area by up to a step; the gap test below deals only with the first.
      const Vec2 candidate{static_cast<double>(x + randomInt(-sx, sx)), static_cast<double>(y + randomInt(-sy, sy))};
      // The floor makes the test stricter: with a gap of 192 a distance of 192.9 is still crowded,
      // and 193 is the least that passes.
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
  // A gap of 192 gives sizes from 96 to 288. Both maxima are raised to their minima where needed,
  // so randomInt is not handed a reversed range.
  const int minSize = options.minPixelSize.value_or(static_cast<int>(std::floor(gap / 2)));
  const int maxSize = std::max(minSize, options.maxPixelSize.value_or(static_cast<int>(std::floor(gap * 1.5))));
  const int maxRotation = std::max(options.minRotation, options.maxRotation);
  const std::vector<std::string> paths = options.t_imgPathName.empty() ? defaultDecor() : options.t_imgPathName;

  const Group group = newAnchoredGroup(stage());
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
