#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

using SoundId = std::uint32_t;  // 0 is none.
using VoiceId = std::uint32_t;  // One play of a sound; 0 is none.

// The sound device. The engine keeps the time: it knows each play's length from `seconds` and the pitch, and ends
// plays itself, so a device that plays nothing changes nothing else.
class Audio {
 public:
  virtual ~Audio() = default;

  // Loads a resource. A stream is decoded as it plays. Gives 0 when the file is missing or cannot be decoded.
  virtual SoundId load(std::string_view path, bool isStream) = 0;
  virtual double seconds(SoundId sound) const = 0;  // At pitch 1.
  virtual void release(SoundId sound) = 0;          // Stops its plays first.

  // Plays started before the next `update` start together, on one sample.
  virtual VoiceId play(SoundId sound, double volume, double pitch, bool loops) = 0;
  virtual void setVolume(VoiceId voice, double volume) = 0;
  virtual void setPitch(VoiceId voice, double pitch) = 0;
  virtual void pause(VoiceId voice) = 0;
  virtual void resume(VoiceId voice) = 0;
  virtual void stop(VoiceId voice) = 0;

  // Once a frame, after the engine's own sound work.
  virtual void update() = 0;
};

}  // namespace platform
