#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "qox/qox.hpp"

// The random draws of the effects: whole numbers, each end included, from the engine's one source of chance.
namespace qox {

inline double randomWhole(double low, double high) {
  return randomInt(static_cast<int>(std::lround(low)), static_cast<int>(std::lround(high)));
}

// A value within `range` of `middle`, or `middle` itself when there is no range.
inline double around(double middle, double range) {
  return range == 0 ? middle : randomWhole(middle - range, middle + range);
}

template <class T>
const T& pickFrom(const std::vector<T>& list) {
  return list[static_cast<std::size_t>(randomInt(0, static_cast<int>(list.size()) - 1))];
}

// A picture of the list taken in turn, by its number from 0.
inline const std::string& inTurn(const std::vector<std::string>& list, int index) {
  return list[static_cast<std::size_t>(index) % list.size()];
}

}  // namespace qox
