/*
 * Spaces points along a circle in one pass of growing angle and sorts them into a left half, a
 * right half and, for an odd count, a middle point. The optional markers are drawn from the
 * finished lists, so their colours show that sorting.
 */
#include "qox/globals/fun_simple_tool/arcs_point.hpp"

#include <algorithm>

#include "qox/extensions/arc_path.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

namespace qox {

ArcsPoints fst_getArcsPoint(const ArcsPointOptions& options) {
  const Vec2 center{options.x.value_or(centerX), options.y.value_or(centerY)};
  const int count = options.pointLength;
  const double space = options.pointSpaceAngle;
  const bool isOdd = count % 2 == 1;
  const int middle = (count + 1) / 2;  // The middle point's number when the count is odd.

  ArcsPoints points{.circle_centerP = center};
  // With the defaults the first angle is 0 + 7.5 - 75 = -67.5 and the tenth is 67.5.
  double angle = options.angle + space / 2 - space * count / 2;
  for (int i = 1; i <= count; ++i, angle += space) {
    const Vec2 point = arc::compassPoint(center, options.radius, angle);
    points.t_LtoR_P.push_back(point);
    if (isOdd && i == middle)
      points.t_arcs_centerP.push_back(point);
    else if (i <= count / 2)
      points.t_L_half_P.push_back(point);
    else
      points.t_R_half_P.push_back(point);
  }
  // The left half was gathered from its outer end inwards; the right half already starts at the
  // middle.
  std::ranges::reverse(points.t_L_half_P);

  if (options.isShowReferencePoint) {
    const auto mark = [](Vec2 at, const Color& color) { newCircle(stage(), 10).at(at).tinted(color); };
    mark(center, _WHITE_);
    for (const Vec2 point : points.t_arcs_centerP) mark(point, _RED_);
    for (const Vec2 point : points.t_L_half_P) mark(point, _GREEN_);
    for (const Vec2 point : points.t_R_half_P) mark(point, _BLUE_);
  }
  return points;
}

}  // namespace qox
