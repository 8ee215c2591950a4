// A busy screen: 2,000 objects, each moved by a tween of its own, stepped and turned into a draw list each frame.
#include <benchmark/benchmark.h>

#include "engine/api.hpp"
#include "engine/engine.hpp"
#include "engine/particles/emitter.hpp"
#include "support/fake_platform.hpp"

namespace {

using namespace engine;

// Builds the load shared by the benchmarks below. The engine must be constructed before the call,
// since the objects are made through free functions that are not handed one. Each piece sits in a
// holder of its own: the holder takes the random place on the screen, and the tween moves the
// piece by up to 100 either way from there.
void busyScreen(Engine& engine, int count) {
  const Group layer = newGroup(stage());
  for (int index = 0; index < count; ++index) {
    const Group holder = newGroup(layer).at(randomReal(0, 960), randomReal(0, 640));
    const Shape piece = newRect(holder, 20, 20).rotated(randomReal(0, 360)).tinted(Color::grey(randomReal()));
    // Repeats forever, so that no tween ends during the measurement and lightens the load. The
    // random lengths keep the pieces out of step with one another.
    tween::to(piece, {.time = Millis(randomReal(500, 3000)),
                      .x = randomReal(-100, 100),
                      .rotation = 720,
                      .alpha = randomReal(),
                      .transition = easing::inOutQuad,
                      .iterations = kForever});
  }
  // One step here keeps the first frame after the building out of the timed loops.
  engine.step();
}

// A whole frame, step and draw list together; stepOnly and drawListOnly time the two halves apart.
void stepAndDraw(benchmark::State& state) {
  testing_support::FakePlatform fake;
  Engine engine(fake.platform(), {});
  busyScreen(engine, static_cast<int>(state.range(0)));
  std::size_t items = 0;
  for (auto _ : state) {
    engine.step();
    items = engine.drawList().items.size();
    benchmark::DoNotOptimize(items);
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(stepAndDraw)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The frame the engine promises to hold within a millisecond: 2,000 tweened objects and 1,000 particles in the air.
void tweensAndParticles(benchmark::State& state) {
  testing_support::FakePlatform fake;
  // The picture is declared, with its size, before the emitter asks for it by name.
  fake.graphics.images["particle/star.png"] = {64, 64};
  Engine engine(fake.platform(), {});
  busyScreen(engine, 2000);
  newEmitter(stage(), {.textureFileName = "particle/star.png",
                       .maxParticles = 1000,
                       .particleLifespan = 1,
                       .angleVariance = 180,
                       .speed = 120,
                       .gravityy = 80,
                       .finishColorAlpha = 0})
      .at(480, 320);
  for (int frame = 0; frame < 120; ++frame) engine.step();  // Until the air is full.
  for (auto _ : state) {
    engine.step();
    benchmark::DoNotOptimize(engine.drawList().items.data());
  }
  // Asks for the list once more after the timing, just to report how many items a frame held.
  state.counters["items"] = static_cast<double>(engine.drawList().items.size());
}
BENCHMARK(tweensAndParticles)->Unit(benchmark::kMicrosecond);

void stepOnly(benchmark::State& state) {
  testing_support::FakePlatform fake;
  Engine engine(fake.platform(), {});
  busyScreen(engine, static_cast<int>(state.range(0)));
  for (auto _ : state) engine.step();
}
BENCHMARK(stepOnly)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Nothing steps between iterations, so each one asks for the list of the same unmoved screen.
void drawListOnly(benchmark::State& state) {
  testing_support::FakePlatform fake;
  Engine engine(fake.platform(), {});
  busyScreen(engine, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(engine.drawList().items.data());
}
BENCHMARK(drawListOnly)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
