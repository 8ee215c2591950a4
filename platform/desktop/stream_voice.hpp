#pragma once

#include <AL/al.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/desktop/mp3_decoder.hpp"

namespace platform {

// One play of a stream: a decoder of its own and a few buffers on the source, refilled as they are played, so that a
// long piece of music is never decoded at once. Together the buffers hold about 0.7 s: a frame that stalls longer
// runs the source dry, and the owner starts it again.
class StreamVoice {
 public:
  StreamVoice(std::unique_ptr<Mp3Decoder> decoder, ALuint source, bool loops);
  StreamVoice(const StreamVoice&) = delete;
  StreamVoice& operator=(const StreamVoice&) = delete;
  ~StreamVoice();  // Empties the source first.

  // Queues the played buffers again with what follows; gives false once everything has been queued.
  bool refill();

 private:
  bool fill(ALuint buffer);

  static constexpr std::size_t kBlockFrames = 8192;

  std::unique_ptr<Mp3Decoder> decoder_;
  ALuint source_;
  bool loops_;
  bool hasEnded_ = false;
  ALenum format_;
  std::array<ALuint, 4> buffers_{};
  std::vector<ALuint> free_;
  std::vector<std::int16_t> block_;
};

}  // namespace platform
