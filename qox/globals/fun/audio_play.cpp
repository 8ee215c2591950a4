/*
 * Plays a sound file, several times over if asked, and falls back to the tap sound when it cannot
 * be loaded. The plays of one call share a counter that decides when to report completion and when
 * to release the sound.
 */
#include "qox/globals/fun/audio_play.hpp"

#include <memory>
#include <utility>

#include "qox/globals/var.hpp"

namespace qox {
namespace {

// One call's plays share one loaded sound and the caller's completion. The plays' completions own it.
struct Call {
  Sound sound;
  int playing = 0;
  bool isCompleted = false;
  Callback onComplete;

  void ended() {
    // The first play to end reports completion; the last one releases the sound. With two extra
    // copies that is the first and the third.
    if (!std::exchange(isCompleted, true)) call(onComplete);
    if (--playing == 0) audio::release(sound);
  }
};

int playAll(Sound sound, int plays, PlayOptions options, std::optional<double> pitch) {
  // Takes the caller's completion before the next line replaces it.
  auto state = std::make_shared<Call>(Call{.sound = sound, .playing = plays, .onComplete = options.onComplete});
  options.onComplete = [state] { state->ended(); };
  int channel = 0;
  for (int play = 0; play < plays; ++play) {
    channel = audio::play(sound, options);
    if (pitch && channel != 0) audio::setPitch(channel, *pitch);
  }
  // The channel of the last play only.
  return channel;
}

}  // namespace

int f_audioPlay(std::string_view path, int extraCopies, PlayOptions options, std::optional<double> pitch) {
  if (const Sound sound = path.empty() ? Sound{} : audio::load(path)) {
    return playAll(sound, 1 + std::max(extraCopies, 0), std::move(options), pitch);
  }
  if (onSimulator) {
    printLine(">>> sounds\t" + (path.empty() ? std::string("nil") : std::string(path)) + "\tis nil! !!!");
  }
  // Played once whatever `extraCopies` says, and still with the caller's options, completion
  // included.
  return playAll(audio::load(kTapSound), 1, std::move(options), pitch);
}

void f_audioFadeOut(int channel, Millis time) {
  audio::fadeOut(channel, time);
  // Puts the channel back to full volume for later sounds, 100 ms after the fade: a fade of 500 ms
  // is undone at 600.
  timer::afterForTheAppsLife(time + 100ms, [channel] { audio::setVolume(channel, 1); });
}

}  // namespace qox
