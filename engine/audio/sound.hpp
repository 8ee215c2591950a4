#pragma once

#include <cstdint>

#include "engine/core/basics.hpp"

namespace engine {

// A loaded sound or stream, as the mixer hands it out. A checked handle: once the sound is released, calls through
// it do nothing.
class Sound {
 public:
  Sound() = default;
  Sound(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

  explicit operator bool() const { return generation_ != 0; }  // The load worked; it says nothing of a release since.
  friend bool operator==(Sound, Sound) = default;

  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

struct PlayOptions {
  int channel = 0;      // 1 to Mixer::kChannels; 0 picks a free channel that is not reserved.
  int loops = 0;        // Repeats after the first time; kForever, or any count below 0, never ends.
  Millis fadeIn{};      // From silence to the channel's volume.
  Callback onComplete;  // When the play ends or is stopped, on the frame after: once, and never from inside `play`.
};

}  // namespace engine
