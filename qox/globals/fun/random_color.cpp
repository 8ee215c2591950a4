#include "qox/globals/fun/random_color.hpp"

#include <span>

#include "qox/globals/var_palette.hpp"

namespace qox {
namespace {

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

}  // namespace qox
