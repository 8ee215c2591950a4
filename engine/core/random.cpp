#include "engine/core/random.hpp"

#include <utility>

namespace engine {

std::uint64_t Random::next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int Random::between(int low, int high) {
  if (low > high) std::swap(low, high);
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
  // Rejects the few values that would make the low results likelier than the high ones.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t value = next();
  while (value >= limit) value = next();
  return static_cast<int>(low + static_cast<std::int64_t>(value % span));
}

double Random::real(double low, double high) {
  const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;  // [0, 1)
  return low + (high - low) * unit;
}

}  // namespace engine
