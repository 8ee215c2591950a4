#include <benchmark/benchmark.h>

#include <string>

#include "engine/engine.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/fly_in.hpp"
#include "qox/interfaces/effects_feedback/fireworks.hpp"
#include "qox/interfaces/effects_feedback/pass_celebration.hpp"
#include "qox/load_qox.hpp"
#include "support/fake_platform.hpp"

namespace {

void declarePictures(testing_support::FakePlatform& fake) {
  for (const std::string& path : qox::celebrationCharacters()) fake.graphics.images[path] = {256, 320};
  for (const std::string& path : qox::defaultBurstPictures()) fake.graphics.images[path] = {64, 64};
  fake.graphics.images[std::string(qox::qoxImgPath) + "good_3.png"] = {256, 256};
  for (const char* name : {"_s_stars.png", "_s_fire.png", "1f_star.png"}) {
    fake.graphics.images[std::string("particle/") + name] = {64, 64};
  }
}

// The heaviest celebration a lesson stages: the full ring of twelve characters with its twelve star bursts, and a
// rocket of five scattered explosions on every cycle of the first character. One iteration is one frame: the step
// of every timer, tween and particle, and the draw list the renderer would be given.
void celebrationFrame(benchmark::State& state) {
  testing_support::FakePlatform fake;
  declarePictures(fake);
  engine::Engine engine(fake.platform(), {});
  qox::loadQOX();
  const auto celebrate = [] {
    qox::effectsFeedback_pass_4(engine::stage(), {.onEachComplete = [] {
                                  qox::effectsFeedback_fireworks_2(
                                      engine::stage(), {.fireworksQuantitiy = 5, .fireworksRangeIndex = 15});
                                }});
  };
  celebrate();
  for (int frame = 0; frame < 300; ++frame) engine.step();  // Into the thick of it.

  std::int64_t frames = 0;
  double items = 0, particles = 0;
  for (auto _ : state) {
    engine.step();
    const platform::DrawList& list = engine.drawList();
    benchmark::DoNotOptimize(list.items.data());
    items += static_cast<double>(list.items.size());
    for (const platform::DrawItem& item : list.items) particles += static_cast<double>(item.particles.size());
    // A fresh show every 15 s keeps the measure on a full screen.
    if (++frames % 900 == 0) celebrate();
  }
  state.counters["draw items"] = benchmark::Counter(items, benchmark::Counter::kAvgIterations);
  state.counters["particles"] = benchmark::Counter(particles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(celebrationFrame)->Unit(benchmark::kMillisecond)->Iterations(1800);

}  // namespace
