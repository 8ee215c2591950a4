/*
 * Loading opens a decoder only long enough to note the sound's length under a new id, which later
 * length queries look up.
 */
#include "platform/desktop/silent_audio.hpp"

#include "platform/desktop/mp3_decoder.hpp"

namespace platform {

SoundId SilentAudio::load(std::string_view path, bool) {
  const std::unique_ptr<Mp3Decoder> decoder = Mp3Decoder::openResource(files_, path, console_);
  // Ids count from 1, so 0 can only mean failure.
  if (!decoder) return 0;
  seconds_[nextSound_] = decoder->seconds();
  return nextSound_++;
}

double SilentAudio::seconds(SoundId sound) const {
  const auto found = seconds_.find(sound);
  return found == seconds_.end() ? 0 : found->second;
}

}  // namespace platform
