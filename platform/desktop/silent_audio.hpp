/*
 * Stands in for an audio device by keeping a table of sound lengths: `load` fills it, `seconds`
 * and `play` consult it, and `release` removes an entry. No voice state is kept, so the voice
 * controls do nothing.
 */
#pragma once

#include <unordered_map>

#include "platform/desktop/audio_device.hpp"

namespace platform {

// Plays nothing, but reads each sound's length, so that plays still end when they would have.
class SilentAudio final : public Audio {
 public:
  SilentAudio(const Files& files, ConsoleLine console) : files_(files), console_(std::move(console)) {}

  SoundId load(std::string_view path, bool isStream) override;
  double seconds(SoundId sound) const override;
  void release(SoundId sound) override { seconds_.erase(sound); }
  // A loaded sound gets a fresh voice id from 1 up; an unknown or released one gets 0.
  VoiceId play(SoundId sound, double, double, bool) override { return seconds_.contains(sound) ? nextVoice_++ : 0; }
  void setVolume(VoiceId, double) override {}
  void setPitch(VoiceId, double) override {}
  void pause(VoiceId) override {}
  void resume(VoiceId) override {}
  void stop(VoiceId) override {}
  void update() override {}

 private:
  const Files& files_;
  ConsoleLine console_;
  std::unordered_map<SoundId, double> seconds_;
  SoundId nextSound_ = 1;
  VoiceId nextVoice_ = 1;
};

}  // namespace platform
