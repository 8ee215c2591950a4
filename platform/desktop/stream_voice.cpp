/*
 * Streams decoded sound through a fixed set of buffers that circulate between `free_` and the
 * source's queue. The constructor puts them all in `free_`, so the first `refill` primes the
 * source and later ones recycle what has played.
 */
#include "platform/desktop/stream_voice.hpp"

namespace platform {

StreamVoice::StreamVoice(std::unique_ptr<Mp3Decoder> decoder, ALuint source, bool loops)
    : decoder_(std::move(decoder)),
      source_(source),
      loops_(loops),
      format_(decoder_->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16),
      block_(kBlockFrames * static_cast<std::size_t>(decoder_->channels())) {
  alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  free_.assign(buffers_.begin(), buffers_.end());
}

StreamVoice::~StreamVoice() {
  alSourceStop(source_);
  // Detaching the queue comes before the deletion, since OpenAL refuses to delete buffers still
  // attached to a source.
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

bool StreamVoice::refill() {
  ALint played = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
  for (; played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    free_.push_back(buffer);
  }
  while (!hasEnded_ && !free_.empty()) {
    if (!fill(free_.back())) {
      hasEnded_ = true;
      break;
    }
    alSourceQueueBuffers(source_, 1, &free_.back());
    free_.pop_back();
  }
  // False may come while queued buffers are still sounding.
  return !hasEnded_;
}

bool StreamVoice::fill(ALuint buffer) {
  std::size_t frames = decoder_->read(block_);
  // Rewinds once only, so a stream with no frames ends instead of looping forever.
  if (frames == 0 && loops_ && decoder_->rewind()) frames = decoder_->read(block_);
  if (frames == 0) return false;
  const auto bytes = static_cast<ALsizei>(frames * static_cast<std::size_t>(decoder_->channels()) * 2);
  alBufferData(buffer, format_, block_.data(), bytes, decoder_->rate());
  return true;
}

}  // namespace platform
