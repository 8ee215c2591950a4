#include "platform/desktop/openal_audio.hpp"
#include "platform/desktop/silent_audio.hpp"

namespace platform {

namespace {

std::unique_ptr<Audio> audioOn(std::unique_ptr<AlOutput> output, const Files& files, ConsoleLine console) {
  if (output) return std::make_unique<OpenAlAudio>(std::move(output), files, std::move(console));
  console("sound: no sound device opens, so sounds play silently");
  return std::make_unique<SilentAudio>(files, std::move(console));
}

}  // namespace

std::unique_ptr<Audio> openAudio(const Files& files, ConsoleLine console, int frequency) {
  return audioOn(AlOutput::open(frequency), files, std::move(console));
}

AudioOpening::AudioOpening(int frequency)
    : output_(std::async(std::launch::async, [frequency] { return AlOutput::open(frequency); })) {}

AudioOpening::~AudioOpening() {
  if (output_.valid()) output_.wait();
}

std::unique_ptr<Audio> AudioOpening::finish(const Files& files, ConsoleLine console) {
  return audioOn(output_.get(), files, std::move(console));
}

std::unique_ptr<LoopbackAudio> openLoopbackAudio(const Files& files, ConsoleLine console, int frequency) {
  std::unique_ptr<AlOutput> output = AlOutput::openLoopback(frequency);
  if (!output) return nullptr;
  return std::make_unique<OpenAlAudio>(std::move(output), files, std::move(console));
}

}  // namespace platform
