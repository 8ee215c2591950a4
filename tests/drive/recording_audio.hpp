#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/audio.hpp"

namespace drive {

// A sound device that passes everything on and notes each play it is asked for, with the pitch it has when the
// frame ends, for the driver's answers.
class RecordingAudio final : public platform::Audio {
 public:
  struct Started {
    double ms = 0;
    std::string file;
    double pitch = 1;
    platform::VoiceId voice = 0;
  };

  RecordingAudio(platform::Audio& device, std::function<double()> milliseconds)
      : device_(device), milliseconds_(std::move(milliseconds)) {}

  // The plays whose frame has ended since the last call.
  std::vector<Started> takeStarted() { return std::exchange(started_, {}); }

  platform::SoundId load(std::string_view path, bool isStream) override;
  double seconds(platform::SoundId sound) const override { return device_.seconds(sound); }
  void release(platform::SoundId sound) override;
  platform::VoiceId play(platform::SoundId sound, double volume, double pitch, bool loops) override;
  void setVolume(platform::VoiceId voice, double volume) override { device_.setVolume(voice, volume); }
  void setPitch(platform::VoiceId voice, double pitch) override;
  void pause(platform::VoiceId voice) override { device_.pause(voice); }
  void resume(platform::VoiceId voice) override { device_.resume(voice); }
  void stop(platform::VoiceId voice) override { device_.stop(voice); }
  void update() override;

 private:
  platform::Audio& device_;
  std::function<double()> milliseconds_;
  std::map<platform::SoundId, std::string> paths_;
  std::vector<Started> starting_;  // Asked for in this frame; the pitch may still change.
  std::vector<Started> started_;
};

}  // namespace drive
