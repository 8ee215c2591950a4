/*
 * Lays pictures at even steps along a bar's longer side, turns each one, then moves the finished
 * row into place.
 */
#include "qox/globals/fun_simple_tool/border_totem.hpp"

#include <cmath>

#include "qox/globals/fun/scaling.hpp"

namespace qox {

Group fst_setBorderTotem(const TotemOptions& options) {
  const Group row = newAnchoredGroup(stage());
  const bool isAcross = options.h < options.w;
  const double half = (isAcross ? options.w : options.h) / 2;
  const std::vector<std::string>& images = options.t_totemImagePathName;
  const double step = options.totemSize + options.totemGap;
  // An empty list would make the modulus divide by zero, and a step of 0 or less would never reach
  // the far end.
  for (int count = 0; !images.empty() && step > 0; ++count) {
    // With the defaults the places are -135, -84, -33, 18, 69 and 120; the next, 171, is past 135.
    const double at = -half + options.totemSize + count * step;
    if (at > half - options.totemSize) break;
    const Shape totem = newImage(row, images[count % images.size()]);
    if (!totem) continue;  // Its place stays empty and the row goes on.
    f_objScaleToPixelSize(totem, options.totemSize);
    totem.setPosition(isAcross ? Vec2{at, 0} : Vec2{0, at});
    double turn = 0;
    if (options.rotation) {
      // `rotation` wins over `sameRotation`; 15 turns the pictures 15, 30, 45 and so on.
      turn = *options.rotation * (count + 1);
    } else if (options.sameRotation) {
      turn = *options.sameRotation;
    } else {
      turn = randomInt(0, 360);
    }
    totem.setRotation(std::fmod(turn, 360));
  }
  row.setPosition(options.x.value_or(centerX), options.y.value_or(centerY));
  return row;
}

}  // namespace qox
