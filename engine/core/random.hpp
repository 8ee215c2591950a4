#pragma once

#include <cstdint>

namespace engine {

// A small generator (SplitMix64) whose sequence is the same with every compiler and library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  int between(int low, int high);  // Both ends included; they may come in either order.
  double real(double low = 0, double high = 1);

 private:
  std::uint64_t next();

  std::uint64_t state_;
};

// The running engine's one source of chance. Rules that are tested without a screen take it as an argument.
Random& randomSource();

inline int randomInt(int low, int high) { return randomSource().between(low, high); }
inline double randomReal(double low = 0, double high = 1) { return randomSource().real(low, high); }

}  // namespace engine
