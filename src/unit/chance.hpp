#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/random.hpp"

// The list shuffle and the uniform pick that the lessons' rules use, on the random source they are handed.
namespace app::unit {

// Each position in turn swaps with one drawn from the whole list, as the library's own shuffle does.
template <class T>
void shuffle(std::vector<T>& list, engine::Random& random) {
  const int last = static_cast<int>(list.size()) - 1;
  for (int i = 0; i <= last; ++i) std::swap(list[i], list[random.between(0, last)]);
}

// The list must not be empty.
template <class T>
const T& pick(const std::vector<T>& list, engine::Random& random) {
  return list[static_cast<std::size_t>(random.between(0, static_cast<int>(list.size()) - 1))];
}

inline bool coinToss(engine::Random& random) { return random.between(1, 2) == 1; }

}  // namespace app::unit
