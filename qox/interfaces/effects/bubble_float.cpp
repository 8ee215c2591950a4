#include "qox/interfaces/effects/bubble_float.hpp"

#include <cmath>
#include <memory>

namespace qox {
namespace {

// One axis of the wobble: it creeps towards its bound, and a passed bound is drawn anew and turns it round.
struct Wobble {
  int range;
  double value = 0;
  double upper = randomInt(1, range);
  double lower = -randomInt(1, range);
  double direction = randomInt(0, 1) == 0 ? -1 : 1;

  void step() {
    value += 0.03 * direction;
    if (value > upper) {
      upper = randomInt(1, range);
      direction = -1;
    } else if (value < lower) {
      lower = -randomInt(1, range);
      direction = 1;
    }
  }
};

double baseDrift() { return (randomInt(5, 35) - 20) * 0.1; }

}  // namespace

void effect_bubble_float(Owner owner, Object object, BubbleFloatOptions options) {
  Vec2 drift{baseDrift(), baseDrift()};
  while (std::abs(drift.x) + std::abs(drift.y) < 1) drift = {baseDrift(), baseDrift()};
  const int range = std::max(1, options.floatingRange);
  auto wobble = std::make_shared<std::pair<Wobble, Wobble>>(Wobble{.range = range}, Wobble{.range = range});
  const Timer step = object.eachFrame([object, drift, wobble, options] {
    auto& [wx, wy] = *wobble;
    object.translate(Vec2{drift.x + options.omX + wx.value, drift.y + options.omY + wy.value} * options.speed);
    wx.step();
    wy.step();
    object.setScale(object.xScale() + options.pxScale, object.yScale() + options.pyScale);
  });
  tween::to(object, {.time = options.time, .alpha = 0.3, .tag = options.tag});
  // On the stage, not the object: the end comes even when the bubble was taken away early.
  stage().after(options.time, [object, step, onComplete = owner.bindCallback(std::move(options.onComplete))] {
    step.cancel();
    object.remove();
    if (onComplete) onComplete();
  });
}

}  // namespace qox
