/*
 * Forwards sound calls to the wrapped device and keeps a log of the voices started, which becomes
 * readable once update has closed the frame.
 */
#include "drive/recording_audio.hpp"

namespace drive {

platform::SoundId RecordingAudio::load(std::string_view path, bool isStream) {
  const platform::SoundId sound = device_.load(path, isStream);
  // An id of zero means that loading failed, so no path is kept for it.
  if (sound) paths_[sound] = std::string(path);
  return sound;
}

void RecordingAudio::release(platform::SoundId sound) {
  paths_.erase(sound);
  device_.release(sound);
}

platform::VoiceId RecordingAudio::play(platform::SoundId sound, double volume, double pitch, bool loops) {
  const platform::VoiceId voice = device_.play(sound, volume, pitch, loops);
  const auto path = paths_.find(sound);
  if (voice && path != paths_.end()) {
    starting_.push_back({.ms = milliseconds_(), .file = path->second, .pitch = pitch, .voice = voice});
  }
  return voice;
}

void RecordingAudio::setPitch(platform::VoiceId voice, double pitch) {
  for (Started& play : starting_) {
    if (play.voice == voice) play.pitch = pitch;
  }
  device_.setPitch(voice, pitch);
}

void RecordingAudio::update() {
  // Appending keeps the plays of several frames until they are taken. Pitch changes after this
  // point no longer reach the log.
  started_.insert(started_.end(), starting_.begin(), starting_.end());
  starting_.clear();
  device_.update();
}

}  // namespace drive
