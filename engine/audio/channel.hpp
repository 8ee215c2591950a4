#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/audio/sound.hpp"
#include "platform/audio.hpp"

namespace engine {

// Sums of frame times land a hair short of the time they add up to.
inline constexpr Millis kTimeSlack{1e-6};

// A change of a channel's volume over time. It belongs to the play it was started on and always reaches its target:
// when the play ends first, the volume jumps there.
struct Fade {
  double from = 0, to = 0;
  Millis time{}, elapsed{};
  bool stopsAtEnd = false;  // A fade-out ends its play.

  bool isOver() const { return elapsed >= time - kTimeSlack; }
  double level() const { return isOver() ? to : from + (to - from) * (elapsed / time); }
};

// One play of a sound. The mixer keeps its time, in the sound's own time, so pitch changes its length.
struct Play {
  Sound sound;
  platform::VoiceId voice = 0;
  Millis length{};  // Of one pass at pitch 1.
  int loops = 0;
  Callback onComplete;
  std::uint64_t serial = 0;  // Rises with each play, so the oldest can be told.

  Millis position{};
  double pitch = 1;
  bool isPaused = false;
  bool isStarting = true;  // The device starts it at the end of the frame that asked, so that frame does not count.

  bool isOver() const { return loops >= 0 && position >= length * (loops + 1) - kTimeSlack; }
};

// What a channel number stands for. Its volume lasts between plays.
struct Channel {
  double level = 1;  // What is heard now; a fade moves it.
  std::optional<Fade> fade;
  std::optional<Play> play;
};

}  // namespace engine
