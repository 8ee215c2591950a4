#include "src/scene_other/gift_shop/capture_rules.hpp"

#include <cmath>

#include <fmt/core.h>

#include "qox/globals/var_palette.hpp"

namespace app {

Drag dragDirection(Vec2 delta, Drag last) {
  if (delta.y > 0) return Drag::Down;
  if (delta.x > 0) return Drag::Right;
  if (delta.x < 0) return Drag::Left;
  if (delta.y < 0) return Drag::Up;
  return last;
}

double spinChange(Drag last, Drag now) {
  const auto is = [&](Drag from, Drag to) { return last == from && now == to; };
  if (is(Drag::Right, Drag::Down) || is(Drag::Down, Drag::Left) || is(Drag::Left, Drag::Up) ||
      is(Drag::Up, Drag::Right))
    return 3;
  if (is(Drag::Down, Drag::Right) || is(Drag::Left, Drag::Down) || is(Drag::Up, Drag::Left) ||
      is(Drag::Right, Drag::Up))
    return -3;
  return 0;
}

const std::array<Ring, 5>& rings() {
  static const std::array<Ring, 5> table = {{
      {240, _W_.withAlpha(0.3), 2, "sounds/se/xylophone_1.mp3", _W_},
      {165, _BLACK_.withAlpha(0.3), 3, "sounds/se/xylophone_2.mp3", _BLACK_},
      {105, _C_.withAlpha(0.45), 6, "sounds/se/xylophone_3.mp3", _B_},
      {60, _R_.withAlpha(0.6), 9, "sounds/se/xylophone_4.mp3", _R_},
      {30, _Y_.withAlpha(0.9), 10, "sounds/se/xylophone_5.mp3", _O_},
  }};
  return table;
}

std::string chanceText(double base, double add) {
  return fmt::format("{:02d}%", static_cast<long long>(base + std::floor(std::abs(add))));
}

}  // namespace app
