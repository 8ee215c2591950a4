#pragma once

#include <type_traits>
#include <utility>

namespace qox {

// `a` when the condition holds, else `b`; both by value, so neither can dangle.
template <class T>
constexpr T ternary(bool condition, T a, std::type_identity_t<T> b) {
  return condition ? std::move(a) : std::move(b);
}

}  // namespace qox
