/*
 * Chooses which audio the app gets: OpenAL when a device opens, silence when none does. The device
 * can be opened at once, on a thread aside while the app goes on, or as a loopback.
 */
#include <chrono>
#include <future>

#include "platform/desktop/openal_audio.hpp"
#include "platform/desktop/silent_audio.hpp"

namespace platform {

namespace {

std::unique_ptr<Audio> audioOn(std::unique_ptr<AlOutput> output, const Files& files, ConsoleLine console) {
  // The console is moved only in the branch that returns, so the message below still has it to
  // write to.
  if (output) return std::make_unique<OpenAlAudio>(std::move(output), files, std::move(console));
  console("sound: no sound device opens, so sounds play silently");
  return std::make_unique<SilentAudio>(files, std::move(console));
}

// Stands in for the device while the card opens. Every call but `update` waits for it; the console hears only from
// the thread that made this.
class AudioAside final : public Audio {
 public:
  // The thread gets just the frequency, by value, and touches no member. `files` is kept by
  // reference and must outlive this object.
  AudioAside(const Files& files, ConsoleLine console, int frequency)
      : files_(files),
        console_(std::move(console)),
        opening_(std::async(std::launch::async, [frequency] { return AlOutput::open(frequency); })) {}

  SoundId load(std::string_view path, bool isStream) override { return device().load(path, isStream); }
  double seconds(SoundId sound) const override { return device().seconds(sound); }
  void release(SoundId sound) override { device().release(sound); }
  VoiceId play(SoundId sound, double volume, double pitch, bool loops) override {
    return device().play(sound, volume, pitch, loops);
  }
  void setVolume(VoiceId voice, double volume) override { device().setVolume(voice, volume); }
  void setPitch(VoiceId voice, double pitch) override { device().setPitch(voice, pitch); }
  void pause(VoiceId voice) override { device().pause(voice); }
  void resume(VoiceId voice) override { device().resume(voice); }
  void stop(VoiceId voice) override { device().stop(voice); }
  void update() override {
    // A wait of zero seconds only asks whether the device is there, so a frame does not stall.
    // `device_` is tested first because the future is spent once its result has been taken.
    if (device_ || opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) device().update();
  }

 private:
  Audio& device() const {
    // `get` blocks until the opening ends and can be called only once, which the test of `device_`
    // ensures. The members are mutable because the const `seconds` may be the first call to come
    // here.
    if (!device_) device_ = audioOn(opening_.get(), files_, console_);
    return *device_;
  }

  const Files& files_;
  ConsoleLine console_;
  mutable std::future<std::unique_ptr<AlOutput>> opening_;  // Its end waits for the thread.
  mutable std::unique_ptr<Audio> device_;
};

}  // namespace

std::unique_ptr<Audio> openAudio(const Files& files, ConsoleLine console, int frequency) {
  return audioOn(AlOutput::open(frequency), files, std::move(console));
}

std::unique_ptr<Audio> openAudioAside(const Files& files, ConsoleLine console, int frequency) {
  return std::make_unique<AudioAside>(files, std::move(console), frequency);
}

std::unique_ptr<LoopbackAudio> openLoopbackAudio(const Files& files, ConsoleLine console, int frequency) {
  std::unique_ptr<AlOutput> output = AlOutput::openLoopback(frequency);
  if (!output) return nullptr;
  return std::make_unique<OpenAlAudio>(std::move(output), files, std::move(console));
}

}  // namespace platform
