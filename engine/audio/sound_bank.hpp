#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/sound.hpp"
#include "platform/audio.hpp"

namespace engine {

// The sounds that the device has loaded for the engine, behind generation-checked handles.
class SoundBank {
 public:
  struct Entry {
    platform::SoundId id = 0;
    Millis length{};  // Of one pass at pitch 1.
  };

  Sound add(Entry entry);
  const Entry* find(Sound sound) const;
  std::optional<Entry> remove(Sound sound);  // The handle and its copies go stale.
  std::vector<Entry> removeAll();

  int count() const { return count_; }

 private:
  struct Slot {
    std::uint32_t generation = 1;
    std::optional<Entry> entry;
  };

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  int count_ = 0;
};

}  // namespace engine
