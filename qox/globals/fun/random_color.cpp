/*
 * Draws palette colours without immediate repeats, and uses them to fill in what a caller leaves
 * out of a rectangle.
 */
#include "qox/globals/fun/random_color.hpp"

#include <span>

#include "qox/globals/var_palette.hpp"

namespace qox {
namespace {

// Entries are compared by address, not by value, and `colors` needs two or more: with one, the
// second draw would never end.
const Color& drawOtherThan(std::span<const Color* const> colors, const Color*& last) {
  const Color* drawn = nullptr;
  do {
    drawn = colors[static_cast<std::size_t>(randomInt(0, static_cast<int>(colors.size()) - 1))];
  } while (drawn == last);
  last = drawn;
  return *drawn;
}

}  // namespace

const Color& randomColor() { return drawOtherThan(allColors, lastColor); }
const Color& randomColorMore() { return drawOtherThan(more_allColors, lastColorMore); }

Shape randomNewRect(const RandomRectOptions& options) {
  // Drawn only when missing, so a given colour leaves `lastColor` as it was.
  const auto side = [](std::optional<double> given) { return given ? *given : 60.0 * randomInt(1, 4); };
  const auto colour = [](const std::optional<Color>& given) { return given ? *given : randomColor(); };
  const double width = side(options.w);
  const double height = side(options.h);
  // The fill is drawn before the stroke, so a drawn stroke avoids a drawn fill; a given fill is
  // not remembered and may come up again as the stroke.
  const Color fill = colour(options.color);
  const Color stroke = colour(options.strokeColor);
  return newRect(stage(), width, height).tinted(fill).stroked(6, stroke);
}

}  // namespace qox
