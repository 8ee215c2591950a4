#pragma once

#include <vector>

#include "qox/qox.hpp"

// Copies of colours with another alpha, and a comparison that forgives what two decimals do not show.
namespace qox {

Color f_setColorAlpha(const Color& color, double alpha = 0.6);
std::vector<Color> f_setT_colorAlpha(const std::vector<Color>& colors, double alpha = 0.6);
bool f_compareColor(const Color& a, const Color& b);  // Each channel rounded to two decimals.

}  // namespace qox
