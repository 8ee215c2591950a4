/*
 * Pure curves for tweens, each taking the share of time passed and returning the share of the way
 * covered, which the back and elastic curves carry outside 0 to 1.
 */
#include "engine/time/easing.hpp"

#include <cmath>

#include "engine/core/geometry.hpp"

namespace engine::easing {

namespace {
constexpr double kBack = 1.70158;  // How far back the "back" curves swing: a tenth of the way.
}

double linear(double t) { return t; }
double inQuad(double t) { return t * t; }
double outQuad(double t) { return t * (2 - t); }
double inOutQuad(double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }
double inQuint(double t) { return t * t * t * t * t; }
double outQuint(double t) { return 1 + std::pow(t - 1, 5); }
double inOutSine(double t) { return -(std::cos(kPi * t) - 1) / 2; }
double inBack(double t) { return t * t * ((kBack + 1) * t - kBack); }
double outBack(double t) { return 1 + (t - 1) * (t - 1) * ((kBack + 1) * (t - 1) + kBack); }

// Four arcs of one parabola, shifted so that they meet at 1: at 0.5 the second gives 7.5625 *
// 0.0455² + 0.75, about 0.766.
double outBounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5 / d, n * t * t + 0.75;
  if (t < 2.5 / d) return t -= 2.25 / d, n * t * t + 0.9375;
  return t -= 2.625 / d, n * t * t + 0.984375;
}

double outElastic(double t) {
  // At 1 the formula itself gives about 1.0005, so the ends are set by hand.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  constexpr double period = 0.3;
  return std::pow(2, -10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
}

}  // namespace engine::easing
