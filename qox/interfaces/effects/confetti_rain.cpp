/*
 * Drops pieces of confetti from a repeating timer, each made in the widget's own group and handed
 * to the falling effect with a randomly drawn path. Construction starts the rain. Stopping affects
 * only the timer, while destroying also waits for the group to empty before removing it.
 */
#include "qox/interfaces/effects/confetti_rain.hpp"

#include <algorithm>
#include <cmath>

#include "qox/globals/fun/scaling.hpp"
#include "qox/interfaces/effects/draws.hpp"

namespace qox {
namespace {

// Steps of a tenth up to 1: a low of 0.6 draws 0.6, 0.7, 0.8, 0.9 or 1.
double randomTenth(double low) { return randomWhole(low * 10, 10) * 0.1; }

}  // namespace

ConfettiRain::ConfettiRain(ConfettiRainOptions options) : options_(std::move(options)) { fun_start(); }

void ConfettiRain::fun_start() {
  // A second start replaces the running timer instead of doubling the rain.
  tTH_rateFall.cancel();
  tTH_rateFall = every(Millis(1000 / options_.amount), [this] { drop(); });
}

void ConfettiRain::fun_stop() { tTH_rateFall.cancel(); }

void ConfettiRain::fun_destroy() {
  fun_stop();
  // A repeated call keeps the check already running.
  if (tTH_detect) return;
  tTH_detect = every(1000ms, [this] {
    if (view().numChildren() > 0) return;
    tTH_detect.cancel();
    view().remove();
  });
}

Object ConfettiRain::makePiece() const {
  if (!options_.t_imgPathName.empty()) {
    const Shape picture = newImage(view(), pickFrom(options_.t_imgPathName));
    // A picture that cannot be made falls through to the rectangle below, so a piece still drops.
    if (picture) {
      f_objScaleToPixelSize(picture, options_.imgPixelSize * randomTenth(options_.sizeRate));
      return picture;
    }
  }
  // Width and height draw separate factors, so rectangles vary in shape as well as size, while a
  // picture is scaled by one factor.
  return newRect(view(), options_.rectW * randomTenth(options_.sizeRate),
                 options_.rectH * randomTenth(options_.sizeRate));
}

void ConfettiRain::drop() {
  const ConfettiRainOptions& o = options_;
  const double size = std::max({o.rectW, o.rectH, o.imgPixelSize});
  const double startX =
      o.startX.value_or(randomWhole(o.minStartX.value_or(centerX - 450), o.maxStartX.value_or(centerX + 450)));
  const double startY =
      o.startY.value_or(randomWhole(o.minStartY.value_or(screenTop - size), o.maxStartY.value_or(screenTop - size)));
  const double endX = o.endX.value_or(randomWhole(startX + o.minEndX, startX + o.maxEndX));
  const double endY =
      o.endY.value_or(randomWhole(o.minEndY.value_or(screenBottom + size), o.maxEndY.value_or(screenBottom + size)));
  // The time follows the longer axis, so long falls take longer: a distance of 1000 lasts 3000 to
  // 6000 ms.
  const double longer = std::max(std::abs(endX - startX), std::abs(endY - startY));
  // Passing the fall's time to its flips turns each piece over about once, slowly, on its way down.
  effect_objSpinMirroringFall(makePiece(), {.startX = startX,
                                            .startY = startY,
                                            .endX = endX,
                                            .endY = endY,
                                            .time = o.time.value_or(Millis(longer * randomWhole(3, 6))),
                                            .t_color = o.t_color,
                                            .tag = o.tag});
}

Ref<ConfettiRain> effect_manyObjSpinMirroringFall(ConfettiRainOptions options) {
  return make<ConfettiRain>(stage(), std::move(options));
}

}  // namespace qox
