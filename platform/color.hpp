/*
 * Defines a colour value with constexpr arithmetic that never clamps its results.
 */
#pragma once

namespace platform {

// Components from 0 to 1, not premultiplied.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
  // Reads 0xRRGGBB: 0xff8000 gives r 1, g 128 / 255 and b 0. Higher bits are masked off.
  static constexpr Color hex(unsigned rgb, double alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }

  constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

// Alpha is blended too, and t outside 0 to 1 extrapolates.
constexpr Color mix(const Color& from, const Color& to, double t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace platform
