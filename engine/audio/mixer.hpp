#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/channel.hpp"
#include "engine/audio/sound_bank.hpp"

namespace engine {

// The engine's sound channels. It keeps the time of every play and ends plays itself, so a device that plays nothing
// changes nothing else. Channels are numbered from 1; calls with any other number do nothing.
class Mixer {
 public:
  static constexpr int kChannels = 32;

  explicit Mixer(platform::Audio& audio) : audio_(audio) {}
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();  // Stops every play and releases every sound on the device, which outlives it; calls no completion.

  Sound load(std::string_view path, bool isStream);  // Empty when the device cannot load it.
  void release(Sound sound);                         // Stops its plays first.
  int loadedSounds() const { return sounds_.count(); }

  // Gives the channel, or 0 when the sound is not loaded or the channel does not exist; such a play still completes.
  // With no free channel, the oldest play on an unreserved one makes room.
  int play(Sound sound, PlayOptions options = {});
  void stop(int channel);  // Its completion follows.
  void stopAll();
  void pause(int channel);  // No completion; the play and its fade keep their place.
  void resume(int channel);

  void setVolume(int channel, double volume);  // From 0 to 1; it ends a fade.
  double volume(int channel) const;            // What is heard now.
  void fade(int channel, Millis time, double volume);
  void fadeOut(int channel, Millis time);    // Then stops the play, leaving the volume at 0.
  void setPitch(int channel, double pitch);  // Of the current play; the next one starts at 1.

  bool isPlaying(int channel) const;  // Something plays and is not paused.
  bool isPaused(int channel) const;
  int channelOf(platform::VoiceId voice) const;  // Where the device's play is heard; 0 when it is over.

  void reserveChannels(int count);  // The first `count` channels are left out of the automatic choice.
  int reservedChannels() const { return reserved_; }

  // One frame: the plays move on, ends and their completions come, and then the device's own update.
  void step();

 private:
  Channel* find(int channel);
  const Channel* find(int channel) const;
  int pickChannel(int requested);
  void advance(Channel& channel);
  void end(Channel& channel);

  platform::Audio& audio_;
  SoundBank sounds_;
  std::array<Channel, kChannels> channels_;
  std::vector<Callback> completions_;  // Delivered at the next step, in the order the plays ended.
  int reserved_ = 0;
  std::uint64_t serial_ = 0;
};

}  // namespace engine
