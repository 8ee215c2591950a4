#pragma once

#include <array>
#include <string>

#include "src/names.hpp"

namespace app {

// The capture game's arithmetic, apart from its screen: how circling the finger spins the ball, what each ring of
// the target adds, and how the chance reads.

enum class Drag { None, Down, Right, Left, Up };

// The heading of a finger that moved by `delta` (y grows downwards); `last` when it did not move.
Drag dragDirection(Vec2 delta, Drag last);

// Degrees per frame of spin that a turn from `last` to `now` adds: 3 for a clockwise quarter turn, -3 for a
// counter-clockwise one, nothing when the heading stays, reverses or is new.
double spinChange(Drag last, Drag now);

inline constexpr double kMostSpin = 30;  // Each frame clamps the spin to this, either way.

struct Ring {
  double radius;
  Color fill;
  int bonus;  // Percent.
  const char* sound;
  Color textFrom;
};

// From the outside in: the order in which a throw's rings are counted and paid.
const std::array<Ring, 5>& rings();

// The chance label: base + floor(|add|), at least two digits, and "%".
std::string chanceText(double base, double add = 0);

// A draw from 1 to 100 catches when it is below the chance, so a chance of 1 or less never does.
inline bool isCaught(int chance, int draw) { return draw < chance; }

}  // namespace app
