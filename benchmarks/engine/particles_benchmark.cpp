/*
 * Measures a frame of one full emitter, once for each of two emitter types, on a fake platform, so
 * that no real drawing is counted. The emitter is first stepped until it is full; then each
 * iteration steps the engine, takes the draw list and adds up the living particles. The mean of
 * that sum is reported beside the time, to show how full the emitter really was.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/particles/emitter.hpp"
#include "support/fake_platform.hpp"

namespace {

// A frame of a full emitter of 1,000 particles: the engine's step, then the draw list the renderer would be given.
void thousandParticlesAFrame(benchmark::State& state) {
  testing_support::FakePlatform fake;
  // Has to come before the emitter, which names this picture as its texture.
  fake.graphics.images["particle/star.png"] = {64, 64};
  engine::Engine engine(fake.platform(), {});
  // Both runs get the same settings and differ in emitterType alone, which comes from the
  // benchmark's argument.
  const engine::Emitter emitter =
      engine::newEmitter(engine::stage(), {.textureFileName = "particle/star.png",
                                           .emitterType = static_cast<double>(state.range(0)),
                                           .maxParticles = 1000,
                                           .particleLifespan = 1,
                                           .angleVariance = 180,
                                           .speed = 120,
                                           .speedVariance = 40,
                                           .gravityy = 80,
                                           .radialAcceleration = 20,
                                           .tangentialAcceleration = 30,
                                           .maxRadius = 200,
                                           .minRadius = 20,
                                           .rotatePerSecond = 90,
                                           .startParticleSizeVariance = 8,
                                           .finishParticleSize = 4,
                                           .rotationEnd = 360,
                                           .startColorVarianceRed = 0.3,
                                           .finishColorAlpha = 0})
          .at(480, 320);
  for (int frame = 0; frame < 120; ++frame) engine.step();  // Until the air is full.

  double particles = 0;
  for (auto _ : state) {
    engine.step();
    const platform::DrawList& list = engine.drawList();
    benchmark::DoNotOptimize(list.items.data());
    // Counted every frame, as particles die and are born all the time: 990 in one frame and 1,000
    // in the next report as 995.
    particles += emitter.particleCount();
  }
  state.counters["particles"] = particles / static_cast<double>(state.iterations());
}

BENCHMARK(thousandParticlesAFrame)->ArgName("emitterType")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
