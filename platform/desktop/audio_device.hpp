#pragma once

#include <functional>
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

// The same device, opened on a thread of its own, for a program that has a window to open meanwhile: the card takes
// about as long to open as the window does and the first frame needs no sound. Until the card is open a frame's
// `update` goes by without it; the first call that needs the card waits for it.
std::unique_ptr<Audio> openAudioAside(const Files& files, ConsoleLine console, int frequency = 44100);

// A device that plays only when asked to render, into mono floats; the same samples on every run. Null when the
// library lacks the extension.
class LoopbackAudio : public Audio {
 public:
  virtual void render(std::span<float> samples) = 0;
};
std::unique_ptr<LoopbackAudio> openLoopbackAudio(const Files& files, ConsoleLine console, int frequency = 44100);

}  // namespace platform
