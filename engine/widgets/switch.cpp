#include "engine/display/shape.hpp"
#include "engine/widgets/controls.hpp"
#include "engine/widgets/tap_listener.hpp"

namespace engine {
namespace {

constexpr Color kFrame = Color::grey(0.42);
constexpr Color kTick = Color::hex(0x2b6cd4);

// A thick tick in a box of side 1 with its corner at the origin.
constexpr Vec2 kTickOutline[] = {{0.18, 0.52}, {0.31, 0.39}, {0.43, 0.51}, {0.71, 0.23}, {0.84, 0.36}, {0.43, 0.77}};

}  // namespace

Switch::Switch(SwitchOptions options) {
  const double size = options.size;
  newRoundedRect(view(), size, size, size * 0.18).stroked(size * 0.08, kFrame);
  std::vector<Vec2> outline;
  for (const Vec2 point : kTickOutline) outline.push_back(point * size);
  tick_ = newPolygon(view(), std::move(outline)).at(size * 0.01, 0).tinted(kTick);  // Its box sits a hair right.
  setState(options.isOn);
  view().onTouch(tapListener([this, onPress = std::move(options.onPress)] {
    setState(!isOn());
    call(onPress, isOn());
  }));
}

}  // namespace engine
