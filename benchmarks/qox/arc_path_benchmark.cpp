// The arc moves search their angles by tenths of a degree, three times a move: what starting one costs, since the
// reward coins start several in one frame.
#include <benchmark/benchmark.h>

#include "qox/extensions/arc_path.hpp"

namespace {

void stepPath(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(qox::arc::stepPath({120, 560}, {840, 60}, 3, true, 8));
  }
}
BENCHMARK(stepPath)->Unit(benchmark::kMillisecond);

void halfDegreePath(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(qox::arc::halfDegreePath({120, 560}, {840, 60}, true, 120));
  }
}
BENCHMARK(halfDegreePath)->Unit(benchmark::kMicrosecond);

}  // namespace
