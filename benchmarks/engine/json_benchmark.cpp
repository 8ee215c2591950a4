/*
 * Times the JSON parser and writer on one generated text, which the writer's benchmark parses once
 * beforehand, outside its loop.
 */
#include <benchmark/benchmark.h>

#include "engine/core/json.hpp"

namespace {

// As large as the stroke files get: every letter, four strokes of sixty points, with the trailing commas they have.
std::string strokeFile() {
  std::string text = "{\n";
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    text += std::string("  \"") + letter + "\": [\n";
    for (int stroke = 0; stroke < 4; ++stroke) {
      text += "    [";
      // The comma before each closing brace is deliberate: the parser has to accept it. In all 26
      // * 4 * 60 = 6,240 points.
      for (int point = 0; point < 60; ++point) text += "{\"x\": " + std::to_string(point * 3.25) + ", \"y\": 120,},";
      text += "],\n";
    }
    text += "  ],\n";
  }
  return text + "}\n";
}

void parseStrokeFile(benchmark::State& state) {
  const std::string text = strokeFile();
  for (auto _ : state) benchmark::DoNotOptimize(engine::parseJson(text));
  // Total bytes over all iterations, from which the library reports a rate per second.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(parseStrokeFile)->Unit(benchmark::kMillisecond);

void writeStrokeFile(benchmark::State& state) {
  const engine::Json value = *engine::parseJson(strokeFile());
  for (auto _ : state) benchmark::DoNotOptimize(engine::toJson(value));
}
BENCHMARK(writeStrokeFile)->Unit(benchmark::kMillisecond);

}  // namespace
