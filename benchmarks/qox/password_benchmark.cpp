#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "qox/load_qox.hpp"
#include "qox/storage/parent_password.hpp"
#include "support/fake_platform.hpp"

namespace {

// What the password pad waits for when OK is pressed: reading the record and deriving the key at the stored count.
void verifyParentPassword(benchmark::State& state) {
  testing_support::FakePlatform fake;
  engine::Engine engine(fake.platform(), {});
  qox::loadQOX();
  // Unstored, there would be nothing to verify and the number would measure nothing.
  if (!qox::fst_setParentPassword("482913")) return state.SkipWithError("the password could not be stored");
  for (auto _ : state) benchmark::DoNotOptimize(qox::fst_verifyParentPassword("482913"));
}
BENCHMARK(verifyParentPassword)->Unit(benchmark::kMillisecond);

}  // namespace
