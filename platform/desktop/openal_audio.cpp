/*
 * Plays mp3 sounds through OpenAL sources. `load` either decodes a sound whole into a buffer or
 * notes its path for streaming, and `play` ties a sound to a source as a voice. Nothing is heard
 * until the next `update`, which starts new voices and keeps streams filled. A voice holds its
 * source until `stop` puts it among the idle ones, from where `takeSource` reuses it. An id of 0
 * means failure.
 */
#include "platform/desktop/openal_audio.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace platform {

OpenAlAudio::OpenAlAudio(std::unique_ptr<AlOutput> output, const Files& files, ConsoleLine console)
    : output_(std::move(output)), files_(files), console_(std::move(console)) {}

// The order matters: stopping the voices frees their buffers for deletion and makes every source
// idle, so the last line deletes them all. This body runs before `output_` is destroyed.
OpenAlAudio::~OpenAlAudio() {
  while (!voices_.empty()) stop(voices_.back().id);
  while (!sounds_.empty()) release(sounds_.begin()->first);
  alDeleteSources(static_cast<ALsizei>(idleSources_.size()), idleSources_.data());
}

SoundId OpenAlAudio::load(std::string_view path, bool isStream) {
  std::unique_ptr<Mp3Decoder> decoder = Mp3Decoder::openResource(files_, path, console_);
  if (!decoder) return 0;
  Sound sound{.seconds = decoder->seconds()};
  if (isStream) {
    // The path can be taken without a check because `openResource` has just located the same one.
    sound.path = *files_.locate(Folder::Resources, path);
  } else {
    // One second of stereo at 44100 Hz is 44100 frames, so 88200 samples, and 176400 bytes in the
    // call below.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(decoder->frames() * decoder->channels()));
    const std::size_t frames = decoder->read(samples);
    // OpenAL keeps an error until it is asked for, so an old one is cleared here lest it be blamed
    // on this sound.
    alGetError();
    alGenBuffers(1, &sound.buffer);
    alBufferData(sound.buffer, decoder->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(frames * static_cast<std::size_t>(decoder->channels()) * 2), decoder->rate());
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &sound.buffer);
      console_(fmt::format("sound {} cannot be kept in memory", path));
      return 0;
    }
  }
  sounds_.emplace(nextSound_, std::move(sound));
  return nextSound_++;
}

double OpenAlAudio::seconds(SoundId sound) const {
  const auto found = sounds_.find(sound);
  return found == sounds_.end() ? 0 : found->second.seconds;
}

void OpenAlAudio::release(SoundId id) {
  const auto sound = sounds_.find(id);
  if (sound == sounds_.end()) return;
  // `stop` erases the voice from `voices_`, so the walk goes backwards and the indexes still to
  // come stay valid.
  for (std::size_t index = voices_.size(); index-- > 0;) {
    if (voices_[index].sound == id) stop(voices_[index].id);
  }
  // The voices had to stop first, since OpenAL refuses to delete a buffer that a source still
  // holds. A streamed sound has no buffer.
  if (sound->second.buffer) alDeleteBuffers(1, &sound->second.buffer);
  sounds_.erase(sound);
}

VoiceId OpenAlAudio::play(SoundId id, double volume, double pitch, bool loops) {
  const auto sound = sounds_.find(id);
  if (sound == sounds_.end()) return 0;
  const ALuint source = takeSource();
  if (!source) return 0;
  Voice voice{.id = nextVoice_, .sound = id, .source = source};
  // A buffer of 0 marks a streamed sound.
  if (sound->second.buffer) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(sound->second.buffer));
    alSourcei(source, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
  } else {
    std::string error;
    // Each voice gets a decoder of its own, so one stream can play several times over at different
    // positions. The check is left out because `load` has already scanned the file.
    std::unique_ptr<Mp3Decoder> decoder = Mp3Decoder::open(sound->second.path, false, error);
    if (!decoder) {
      // The source goes back to the idle ones, or it would belong to no voice and never be reused
      // or deleted.
      idleSources_.push_back(source);
      return 0;
    }
    alSourcei(source, AL_LOOPING, AL_FALSE);  // The stream loops by rewinding its decoder.
    voice.stream = std::make_unique<StreamVoice>(std::move(decoder), source, loops);
  }
  alSourcef(source, AL_GAIN, static_cast<ALfloat>(volume));
  alSourcef(source, AL_PITCH, static_cast<ALfloat>(pitch));
  voices_.push_back(std::move(voice));
  return nextVoice_++;
}

void OpenAlAudio::setVolume(VoiceId id, double volume) {
  if (Voice* voice = find(id)) alSourcef(voice->source, AL_GAIN, static_cast<ALfloat>(volume));
}

void OpenAlAudio::setPitch(VoiceId id, double pitch) {
  if (Voice* voice = find(id)) alSourcef(voice->source, AL_PITCH, static_cast<ALfloat>(pitch));
}

void OpenAlAudio::pause(VoiceId id) {
  Voice* voice = find(id);
  if (!voice || voice->isPaused) return;
  voice->isPaused = true;
  // A voice paused before its first `update` has nothing to pause yet: the flag alone makes
  // `update` pass it over, and after `resume` the next `update` starts it.
  if (voice->isStarted) alSourcePause(voice->source);
}

void OpenAlAudio::resume(VoiceId id) {
  Voice* voice = find(id);
  if (!voice || !voice->isPaused) return;
  voice->isPaused = false;
  if (voice->isStarted) alSourcePlay(voice->source);
}

void OpenAlAudio::stop(VoiceId id) {
  const auto voice = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& voice) { return voice.id == id; });
  if (voice == voices_.end()) return;
  voice->stream.reset();
  alSourceStop(voice->source);
  // Taking the buffer off lets `release` delete it and leaves the source empty for its next voice.
  alSourcei(voice->source, AL_BUFFER, 0);
  idleSources_.push_back(voice->source);
  voices_.erase(voice);
}

void OpenAlAudio::update() {
  starting_.clear();
  for (Voice& voice : voices_) {
    if (voice.isPaused) continue;
    if (!voice.isStarted) {
      // The queue is filled before the source starts, since a source with nothing queued would
      // stop at once.
      if (voice.stream) voice.stream->refill();
      voice.isStarted = true;
      starting_.push_back(voice.source);
    } else if (voice.stream) {
      // A stream that ran dry while the frame stalled starts again where its queue goes on.
      const bool hasMore = voice.stream->refill();
      ALint state = AL_STOPPED, queued = 0;
      alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
      alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
      // The state is tested because playing a source that already plays would throw it back to the
      // start of its queue.
      if (state == AL_STOPPED && queued > 0 && hasMore) alSourcePlay(voice.source);
    }
  }
  // New voices start in one call, so sounds played in the same frame begin together.
  if (!starting_.empty()) alSourcePlayv(static_cast<ALsizei>(starting_.size()), starting_.data());
}

// The pointer is good only until `voices_` next grows or shrinks.
OpenAlAudio::Voice* OpenAlAudio::find(VoiceId id) {
  const auto voice = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& voice) { return voice.id == id; });
  return voice == voices_.end() ? nullptr : &*voice;
}

ALuint OpenAlAudio::takeSource() {
  ALuint source = 0;
  if (!idleSources_.empty()) {
    source = idleSources_.back();
    idleSources_.pop_back();
  } else {
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Every sound is heard as it was recorded: from the middle, with no distance or direction.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  return source;
}

}  // namespace platform
