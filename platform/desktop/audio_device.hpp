#pragma once

#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string_view>

#include "platform/audio.hpp"
#include "platform/files.hpp"

namespace platform {

using ConsoleLine = std::function<void(std::string_view line)>;

// The sound card through OpenAL, or, where none opens, a silent device that still knows how long each sound is, so
// that plays end on time and lessons that wait for them go on. Paths are within the resources. The files and the
// console must outlive it.
std::unique_ptr<Audio> openAudio(const Files& files, ConsoleLine console, int frequency = 44100);

class AlOutput;

// The sound card takes about as long to open as a window does, so the two open side by side: this begins opening the
// card on a thread of its own, and `finish` waits for it and gives the same device `openAudio` would.
class AudioOpening {
 public:
  explicit AudioOpening(int frequency = 44100);
  AudioOpening(const AudioOpening&) = delete;
  AudioOpening& operator=(const AudioOpening&) = delete;
  ~AudioOpening();  // Waits for the thread, and closes a card that `finish` never took.

  std::unique_ptr<Audio> finish(const Files& files, ConsoleLine console);  // Once.

 private:
  std::future<std::unique_ptr<AlOutput>> output_;
};

// A device that plays only when asked to render, into mono floats; the same samples on every run. Null when the
// library lacks the extension.
class LoopbackAudio : public Audio {
 public:
  virtual void render(std::span<float> samples) = 0;
};
std::unique_ptr<LoopbackAudio> openLoopbackAudio(const Files& files, ConsoleLine console, int frequency = 44100);

}  // namespace platform
