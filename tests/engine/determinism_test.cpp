#include <fmt/core.h>

#include <string>

#include "engine_fixture.hpp"

namespace engine {
namespace {

// Everything that places or shows a node, depth first.
std::string describe(const Node& node) {
  std::string text = fmt::format("{}({:.6f},{:.6f} s{:.6f} r{:.6f} a{:.6f}){{", static_cast<int>(node.kind),
                                 node.position.x, node.position.y, node.scale.x, node.rotation, node.alpha);
  for (const auto& child : node.children) text += describe(*child);
  return text + "}";
}

// Confetti that falls where chance puts it, and a touch that pops what it hits.
std::string play(std::uint64_t seed) {
  testing_support::FakePlatform fake;
  Engine engine(fake.platform(), {.seed = seed});
  stage().every(100ms, [] {
    const Shape piece = newRect(stage(), 20, 20).at(randomReal(0, 960), -20).rotated(randomInt(0, 359));
    tween::to(piece, {.time = Millis(randomReal(500, 2000)), .y = 700, .transition = easing::inQuad});
    piece.onTouch([piece](const TouchEvent&) {
      piece.remove();
      return kConsume;
    });
  });
  for (int frame = 0; frame < 600; ++frame) {
    engine.step();
    if (frame % 7 == 0) engine.touch(TouchPhase::Began, {static_cast<double>(frame % 960), 320});
  }
  return describe(engine.tree.root());
}

TEST(DeterminismTest, TheSameSeedAndScriptGiveTheSameTree) {
  const std::string first = play(42);
  EXPECT_EQ(first, play(42));
  EXPECT_NE(first, play(43));
}

}  // namespace
}  // namespace engine
