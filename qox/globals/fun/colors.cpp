/*
 * Builds colour copies through `withAlpha` and compares colours channel by channel after rounding.
 */
#include "qox/globals/fun/colors.hpp"

#include "qox/globals/fun/number_format.hpp"

namespace qox {

Color f_setColorAlpha(const Color& color, double alpha) { return color.withAlpha(alpha); }

std::vector<Color> f_setT_colorAlpha(const std::vector<Color>& colors, double alpha) {
  std::vector<Color> copies;
  copies.reserve(colors.size());
  for (const Color& color : colors) copies.push_back(f_setColorAlpha(color, alpha));
  return copies;
}

bool f_compareColor(const Color& a, const Color& b) {
  // This rounds and is not a tolerance: 0.496 and 0.504 both become 0.5 and match, while 0.504 and
  // 0.506 become 0.5 and 0.51 and differ.
  const auto same = [](double x, double y) { return numberFormat(x, "%.2f") == numberFormat(y, "%.2f"); };
  return same(a.r, b.r) && same(a.g, b.g) && same(a.b, b.b) && same(a.a, b.a);
}

}  // namespace qox
