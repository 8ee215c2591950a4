// Laying out a sky of 26 word-card balloons, which happens in the frame that starts a round: the largest size and
// the rows that leave every letter showing, at the narrowest screen and at the widest. It should stay well within a
// frame.
#include <benchmark/benchmark.h>

#include "src/unit/u_01_05_0104_balloon_cards/balloon_cards.hpp"

namespace {

using app::unit::balloon_cards::Area;

void BM_FloatingPlaces(benchmark::State& state, Area area) {
  engine::Random random(1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(app::unit::balloon_cards::floatingPlaces(area, 26, random));
  }
}
BENCHMARK_CAPTURE(BM_FloatingPlaces, narrowest, Area{.left = 0, .top = 0, .right = 960, .bottom = 640});
BENCHMARK_CAPTURE(BM_FloatingPlaces, widest, Area{.left = -213, .top = 0, .right = 1173, .bottom = 640});

}  // namespace
