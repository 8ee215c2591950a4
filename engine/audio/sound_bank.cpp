/*
 * Stores entries in slots that are reused, each with a generation that must match the handle's.
 * Removing an entry raises the generation, so old handles fail in `find`, which `remove` relies on
 * as well.
 */
#include "engine/audio/sound_bank.hpp"

#include <utility>

namespace engine {

Sound SoundBank::add(Entry entry) {
  std::uint32_t slot;
  if (free_.empty()) {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    slot = free_.back();
    free_.pop_back();
  }
  slots_[slot].entry = entry;
  ++count_;
  return {slot, slots_[slot].generation};
}

// The pointer leads into `slots_`, so a later `add` that grows the vector invalidates it.
const SoundBank::Entry* SoundBank::find(Sound sound) const {
  if (!sound || sound.slot() >= slots_.size()) return nullptr;
  const Slot& slot = slots_[sound.slot()];
  return slot.generation == sound.generation() && slot.entry ? &*slot.entry : nullptr;
}

std::optional<SoundBank::Entry> SoundBank::remove(Sound sound) {
  if (!find(sound)) return std::nullopt;
  Slot& slot = slots_[sound.slot()];
  const std::optional<Entry> entry = std::exchange(slot.entry, std::nullopt);
  // A handle {0, 1} goes stale here, as slot 0 moves on to generation 2 for its next sound.
  if (++slot.generation == 0) slot.generation = 1;  // 0 marks the empty handle.
  free_.push_back(sound.slot());
  --count_;
  return entry;
}

std::vector<SoundBank::Entry> SoundBank::removeAll() {
  std::vector<Entry> entries;
  for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) {
    if (const auto entry = remove({slot, slots_[slot].generation})) entries.push_back(*entry);
  }
  return entries;
}

}  // namespace engine
