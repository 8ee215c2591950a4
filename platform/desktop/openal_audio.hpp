#pragma once

#include <AL/al.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop/al_output.hpp"
#include "platform/desktop/audio_device.hpp"
#include "platform/desktop/stream_voice.hpp"

namespace platform {

// Sounds through OpenAL Soft. A loaded sound is decoded whole into one buffer; a stream keeps only its path and
// decodes as each play goes. Every play has a source of its own, and those asked for within one frame start together
// at `update`, on one sample.
class OpenAlAudio final : public LoopbackAudio {
 public:
  OpenAlAudio(std::unique_ptr<AlOutput> output, const Files& files, ConsoleLine console);
  ~OpenAlAudio() override;

  SoundId load(std::string_view path, bool isStream) override;
  double seconds(SoundId sound) const override;
  void release(SoundId sound) override;
  VoiceId play(SoundId sound, double volume, double pitch, bool loops) override;
  void setVolume(VoiceId voice, double volume) override;
  void setPitch(VoiceId voice, double pitch) override;
  void pause(VoiceId voice) override;
  void resume(VoiceId voice) override;
  void stop(VoiceId voice) override;
  void update() override;

  void render(std::span<float> samples) override { output_->render(samples); }

 private:
  struct Sound {
    ALuint buffer = 0;  // None for a stream.
    std::string path;   // Of a stream, located.
    double seconds = 0;
  };

  struct Voice {
    VoiceId id = 0;
    SoundId sound = 0;
    ALuint source = 0;
    bool isPaused = false;
    bool isStarted = false;
    std::unique_ptr<StreamVoice> stream;
  };

  Voice* find(VoiceId id);
  ALuint takeSource();

  std::unique_ptr<AlOutput> output_;
  const Files& files_;
  ConsoleLine console_;
  std::unordered_map<SoundId, Sound> sounds_;
  std::vector<Voice> voices_;
  std::vector<ALuint> idleSources_;
  std::vector<ALuint> starting_;
  SoundId nextSound_ = 1;
  VoiceId nextVoice_ = 1;
};

}  // namespace platform
