#pragma once

#include "qox/qox.hpp"

namespace qox {

// What the two gave last; null before their first call.
inline const Color* lastColor = nullptr;
inline const Color* lastColorMore = nullptr;

// A palette colour, never the very one returned last, from `allColors` and from `more_allColors`.
const Color& randomColor();
const Color& randomColorMore();

}  // namespace qox
