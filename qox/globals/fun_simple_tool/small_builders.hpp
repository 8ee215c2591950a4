#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/qox.hpp"

namespace qox {

// An invisible square that still counts in layouts: the margins at the ends of a scroll view's row.
Shape fst_newHideRect(double size);

// The pictures of the list that load, in one anchored group with only the first shown: alternatives such as a chest
// closed and open. A tint of the group reaches every alternative. Entries that name no PNG file are passed over.
Group fst_displayNewGroup(const std::vector<std::string>& paths = {});

struct SimpleRectOptions {
  std::optional<double> x;  // The content's centre
  std::optional<double> y;
  double r = 6;
  std::optional<Color> fillColor;  // A random palette colour without it.
  Callback touchFunBegan;          // When a touch comes down on it.
};

// A small round dot that takes every touch on it.
Shape fst_newSimpleRect(const SimpleRectOptions& options = {});

}  // namespace qox
