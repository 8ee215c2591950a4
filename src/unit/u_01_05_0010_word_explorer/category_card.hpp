#pragma once

#include "src/names.hpp"
#include "src/unit/u_01_05_0010_word_explorer/categories.hpp"

namespace app::unit::word_explorer {

inline constexpr double kCardWidth = 300;

// A card of the strip: its colour, its cover and its key written on a dark plate. `touched` hears the card's first
// touch, which goes on to the strip.
Group categoryCard(const Category& category, int index, std::function<void()> touched);

}  // namespace app::unit::word_explorer
