#pragma once

#include <optional>

#include "qox/qox.hpp"

namespace qox {

// What the two gave last; null before their first call.
inline const Color* lastColor = nullptr;
inline const Color* lastColorMore = nullptr;

// A palette colour, never the very one returned last, from `allColors` and from `more_allColors`.
const Color& randomColor();
const Color& randomColorMore();

// What is not given is drawn: each side 60, 120, 180 or 240, the fill and then the stroke by `randomColor`, so the
// two differ.
struct RandomRectOptions {
  std::optional<double> w, h;
  std::optional<Color> color, strokeColor;
};

// A rectangle with a stroke 6 wide, at the stage's origin.
Shape randomNewRect(const RandomRectOptions& options = {});

}  // namespace qox
