#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/desktop/audio_device.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFrameSamples = 44100 / 60;

// The test tones, and a two-minute track made of the two-second one end to end, in a folder that goes with it.
class Resources {
 public:
  Resources() {
    std::string pattern = (fs::temp_directory_path() / "fablewick-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    fs::copy_file(fs::path(TEST_SOUNDS) / "tone.mp3", folder_ / "tone.mp3");
    std::ostringstream bytes;
    bytes << std::ifstream(fs::path(TEST_SOUNDS) / "long.mp3", std::ios::binary).rdbuf();
    std::ofstream track(folder_ / "track.mp3", std::ios::binary);
    for (int copy = 0; copy < 60; ++copy) track << bytes.str();
  }
  ~Resources() { fs::remove_all(folder_); }

  platform::Files files() const { return {folder_.string(), folder_.string(), folder_.string()}; }

 private:
  fs::path folder_;
};

const Resources& resources() {
  static const Resources made;
  return made;
}

// What a tap costs: the effect is loaded, started with the frame's update, and released when it ends.
void loadAndStartAnEffect(benchmark::State& state) {
  const platform::Files files = resources().files();
  const auto audio = platform::openLoopbackAudio(files, {});
  for (auto _ : state) {
    const platform::SoundId sound = audio->load("tone.mp3", false);
    audio->play(sound, 1, 1, false);
    audio->update();
    audio->release(sound);
  }
}
BENCHMARK(loadAndStartAnEffect)->Unit(benchmark::kMicrosecond);

// Music: the length is scanned at the load, and the first blocks are decoded when it starts.
void loadAndStartATwoMinuteStream(benchmark::State& state) {
  const platform::Files files = resources().files();
  const auto audio = platform::openLoopbackAudio(files, {});
  for (auto _ : state) {
    const platform::SoundId sound = audio->load("track.mp3", true);
    audio->play(sound, 1, 1, true);
    audio->update();
    audio->release(sound);
  }
}
BENCHMARK(loadAndStartATwoMinuteStream)->Unit(benchmark::kMillisecond);

// What streaming saves: the same track decoded whole.
void loadATwoMinuteTrackWhole(benchmark::State& state) {
  const platform::Files files = resources().files();
  const auto audio = platform::openLoopbackAudio(files, {});
  for (auto _ : state) audio->release(audio->load("track.mp3", false));
}
BENCHMARK(loadATwoMinuteTrackWhole)->Unit(benchmark::kMillisecond);

// A frame of music, played and refilled.
void aFrameOfStreamedMusic(benchmark::State& state) {
  const platform::Files files = resources().files();
  const auto audio = platform::openLoopbackAudio(files, {});
  audio->play(audio->load("track.mp3", true), 1, 1, true);
  std::vector<float> samples(kFrameSamples);
  for (auto _ : state) {
    audio->update();
    audio->render(samples);
  }
}
BENCHMARK(aFrameOfStreamedMusic)->Unit(benchmark::kMicrosecond);

}  // namespace
