#include "platform/desktop/openal_audio.hpp"
#include "platform/desktop/silent_audio.hpp"

namespace platform {

std::unique_ptr<Audio> openAudio(const Files& files, ConsoleLine console, int frequency) {
  if (std::unique_ptr<AlOutput> output = AlOutput::open(frequency)) {
    return std::make_unique<OpenAlAudio>(std::move(output), files, std::move(console));
  }
  console("sound: no sound device opens, so sounds play silently");
  return std::make_unique<SilentAudio>(files, std::move(console));
}

std::unique_ptr<LoopbackAudio> openLoopbackAudio(const Files& files, ConsoleLine console, int frequency) {
  std::unique_ptr<AlOutput> output = AlOutput::openLoopback(frequency);
  if (!output) return nullptr;
  return std::make_unique<OpenAlAudio>(std::move(output), files, std::move(console));
}

}  // namespace platform
