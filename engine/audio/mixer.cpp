/*
 * Keeps the time, volume and end of each play itself and passes the audible part on to the device.
 * Calls from outside change a channel at once, while time moves only in `step`, which advances the
 * channels, then delivers the queued completions, then updates the device. Plays end through
 * `end`, which silences the voice, settles the fade and queues the callback; only the destructor
 * goes around it.
 */
#include "engine/audio/mixer.hpp"

#include <cmath>
#include <utility>

namespace engine {

Mixer::~Mixer() {
  for (Channel& channel : channels_) {
    if (channel.play) audio_.stop(channel.play->voice);
  }
  for (const SoundBank::Entry& entry : sounds_.removeAll()) audio_.release(entry.id);
}

Sound Mixer::load(std::string_view path, bool isStream) {
  const platform::SoundId id = audio_.load(path, isStream);
  if (!id) return {};
  return sounds_.add({.id = id, .length = Millis(audio_.seconds(id) * 1000)});
}

// The plays end while the sound is still in the bank, so no voice uses it when the device releases
// it. The check at the top also guarantees that `remove` gives an entry to read.
void Mixer::release(Sound sound) {
  if (!sounds_.find(sound)) return;
  for (Channel& channel : channels_) {
    if (channel.play && channel.play->sound == sound) end(channel);
  }
  audio_.release(sounds_.remove(sound)->id);
}

int Mixer::play(Sound sound, PlayOptions options) {
  const SoundBank::Entry* entry = sounds_.find(sound);
  const int number = entry ? pickChannel(options.channel) : 0;
  if (!number) {
    if (options.onComplete) completions_.push_back(std::move(options.onComplete));
    return 0;
  }
  Channel& channel = channels_[number - 1];
  // Ending the old play first settles its fade, so a fade-in aims at the settled volume: a channel
  // at 0.3 on its way to 0.8 fades in to 0.8.
  if (channel.play) end(channel);
  if (options.fadeIn > Millis{}) {
    channel.fade = Fade{.from = 0, .to = channel.level, .time = options.fadeIn};
    channel.level = 0;
  }
  channel.play = Play{.sound = sound,
                      .voice = audio_.play(entry->id, channel.level, 1, options.loops != 0),
                      .length = entry->length,
                      .loops = options.loops,
                      .onComplete = std::move(options.onComplete),
                      .serial = ++serial_};
  return number;
}

void Mixer::stop(int number) {
  Channel* channel = find(number);
  if (channel && channel->play) end(*channel);
}

void Mixer::stopAll() {
  for (int number = 1; number <= kChannels; ++number) stop(number);
}

void Mixer::pause(int number) {
  Channel* channel = find(number);
  if (!channel || !channel->play || channel->play->isPaused) return;
  channel->play->isPaused = true;
  audio_.pause(channel->play->voice);
}

void Mixer::resume(int number) {
  Channel* channel = find(number);
  if (!channel || !channel->play || !channel->play->isPaused) return;
  channel->play->isPaused = false;
  audio_.resume(channel->play->voice);
}

void Mixer::setVolume(int number, double volume) {
  Channel* channel = find(number);
  // NaN would pass through `clamp` unchanged, so it is refused here.
  if (!channel || !std::isfinite(volume)) return;
  channel->level = std::clamp(volume, 0.0, 1.0);
  channel->fade.reset();
  if (channel->play) audio_.setVolume(channel->play->voice, channel->level);
}

double Mixer::volume(int number) const {
  const Channel* channel = find(number);
  return channel ? channel->level : 0;
}

void Mixer::fade(int number, Millis time, double volume) {
  Channel* channel = find(number);
  if (!channel || !std::isfinite(volume)) return;
  // Only a channel with a play is advanced, so without one a fade would never move; the volume is
  // set at once instead.
  if (!channel->play || time <= Millis{}) return setVolume(number, volume);
  channel->fade = Fade{.from = channel->level, .to = std::clamp(volume, 0.0, 1.0), .time = time};
}

void Mixer::fadeOut(int number, Millis time) {
  Channel* channel = find(number);
  if (!channel || !channel->play) return;
  if (time <= Millis{}) {
    // The running fade has to go before `end`, which would otherwise jump the volume to that
    // fade's target instead of leaving it at 0.
    channel->level = 0;
    channel->fade.reset();
    return end(*channel);
  }
  channel->fade = Fade{.from = channel->level, .to = 0, .time = time, .stopsAtEnd = true};
}

void Mixer::setPitch(int number, double pitch) {
  Channel* channel = find(number);
  // Written as `!(pitch > 0)` so that NaN fails too. At pitch 0 the play's position would stand
  // still and it would never end.
  if (!channel || !channel->play || !(pitch > 0) || !std::isfinite(pitch)) return;
  channel->play->pitch = pitch;
  audio_.setPitch(channel->play->voice, pitch);
}

bool Mixer::isPlaying(int number) const {
  const Channel* channel = find(number);
  return channel && channel->play && !channel->play->isPaused;
}

bool Mixer::isPaused(int number) const {
  const Channel* channel = find(number);
  return channel && channel->play && channel->play->isPaused;
}

int Mixer::channelOf(platform::VoiceId voice) const {
  for (int number = 1; number <= kChannels; ++number) {
    const Channel& channel = channels_[number - 1];
    // Voice 0 matches nothing, even if a play holds it.
    if (voice && channel.play && channel.play->voice == voice) return number;
  }
  return 0;
}

void Mixer::reserveChannels(int count) { reserved_ = std::clamp(count, 0, kChannels); }

void Mixer::step() {
  for (Channel& channel : channels_) advance(channel);
  // The queue is emptied before the calls, so a completion may start or stop plays: whatever it
  // queues goes into the new list and waits for the next step.
  for (Callback& completion : std::exchange(completions_, {})) completion();
  audio_.update();
}

Channel* Mixer::find(int number) { return number >= 1 && number <= kChannels ? &channels_[number - 1] : nullptr; }

const Channel* Mixer::find(int number) const {
  return number >= 1 && number <= kChannels ? &channels_[number - 1] : nullptr;
}

// With 4 channels reserved the search runs from 5 to 32; with all 32 reserved it finds nothing and
// gives 0. A channel asked for by number may be a reserved one.
int Mixer::pickChannel(int requested) {
  if (requested != 0) return find(requested) ? requested : 0;
  int oldest = 0;
  for (int number = reserved_ + 1; number <= kChannels; ++number) {
    const std::optional<Play>& play = channels_[number - 1].play;
    if (!play) return number;
    if (!oldest || play->serial < channels_[oldest - 1].play->serial) oldest = number;
  }
  return oldest;
}

void Mixer::advance(Channel& channel) {
  // The order of the tests matters: a paused play keeps its `isStarting` mark, and so still skips
  // its first frame after it resumes.
  if (!channel.play || channel.play->isPaused || std::exchange(channel.play->isStarting, false)) return;
  Play& play = *channel.play;
  // A 100 ms sound with one repeat at pitch 2 gains 33.3 ms a frame and reaches its 200 ms after
  // six counted frames. A fade ignores pitch.
  play.position += kFrameTime * play.pitch;
  if (channel.fade) {
    channel.fade->elapsed += kFrameTime;
    channel.level = channel.fade->level();
    audio_.setVolume(play.voice, channel.level);
    // The fade is cleared before its flag is read, with the level already at the target. The
    // return is needed because `end` destroys the play that `play` refers to.
    if (channel.fade->isOver() && std::exchange(channel.fade, std::nullopt)->stopsAtEnd) return end(channel);
  }
  if (play.isOver()) end(channel);
}

// The channel must have a play. The callback is queued rather than called, so no caller's code
// runs while a channel is half changed.
void Mixer::end(Channel& channel) {
  audio_.stop(channel.play->voice);
  if (channel.fade) channel.level = std::exchange(channel.fade, std::nullopt)->to;
  if (channel.play->onComplete) completions_.push_back(std::move(channel.play->onComplete));
  channel.play.reset();
}

}  // namespace engine
