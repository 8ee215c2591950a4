#pragma once

#include <span>
#include <string_view>

// The 46 numbers the particle editor gives a row, in the order they stand on their pages.
namespace qox {

struct ParamRowEntry {
  std::string_view key;
  int tab;  // 2 to 7.
  double minValue, maxValue;
  bool isInt;  // Step 1; otherwise the slider gives two decimals.
};

std::span<const ParamRowEntry> paramRowTable();

}  // namespace qox
