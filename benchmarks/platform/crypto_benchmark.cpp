#include <benchmark/benchmark.h>

#include "platform/crypto.hpp"

namespace {

// What one check of the parent password costs at a given iteration count: the pad waits for it.
void derivePasswordKey(benchmark::State& state) {
  const platform::Bytes salt = platform::secureRandomBytes(16);
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::pbkdf2Sha256("123456", salt, static_cast<int>(state.range(0)), 32));
  }
}
BENCHMARK(derivePasswordKey)->Arg(10'000)->Arg(100'000)->Arg(600'000)->Unit(benchmark::kMillisecond);

}  // namespace
