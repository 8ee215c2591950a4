/*
 * Supplies the shared pieces of a celebration: a touch-blocking layer, music that swells, a praise
 * picture that flies in and pulses, and the settings for a burst of stars. The pieces don't call
 * one another; the caller combines them and passes in the view, positions and timings. The burst
 * is returned as options only, so nothing flies until the caller uses them.
 */
#include "qox/interfaces/effects_feedback/celebration_parts.hpp"

#include "qox/globals/fun/audio_random.hpp"

#include "engine/audio/audio.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/screen_edges.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/draws.hpp"
#include "qox/interfaces/effects/screen_moves.hpp"

namespace qox::celebration {

void blockTouches(Group view, double alpha) {
  // With the default alpha the screen looks unchanged, but nothing beneath hears a touch.
  const Shape blocker = newRect(view, 1.5 * actualW, 1.5 * actualH).at(centerX, centerY).tinted(_BLACK_).faded(0.01);
  blocker.onTouch([](const TouchEvent&) { return kConsume; });
  tween::to(blocker, {.time = 300ms, .alpha = alpha});
}

int startMusic(const std::string& path, double volume) {
  const int channel = f_audioPlay(path);
  // Set before the fade, which then rises from this volume instead of from the one the channel
  // started with.
  audio::setVolume(channel, volume);
  audio::fade(channel, 900ms, 1);
  return channel;
}

void praise(Group view, const std::string& path, Vec2 at, Tag tag) {
  const Shape picture = newImage(view, path).at(at).hidden();
  if (!picture) return;
  const Vec2 from = f_screenEdgeVertices(randomWhole(-90, 90), picture.height());
  // The picture stays hidden through the first second and appears as the flight starts. It lands
  // at 2000 ms, and the pulse begins 300 ms later.
  easyFlyIn(picture, {.delay = 1000ms,
                      .time = 1000ms,
                      .fX = from.x,
                      .fY = from.y,
                      .fRotation = 360,
                      .onStart = [picture] { picture.show(); },
                      .onComplete =
                          [picture, tag] {
                            // This tween never ends by itself; `tag` is the handle for cancelling
                            // it. The fly-in above is not given that tag.
                            tween::to(picture, {.delay = 300ms,
                                                .time = 1000ms,
                                                .scale = 2,
                                                .transition = easing::outBounce,
                                                .iterations = kForever,
                                                .tag = tag});
                          }});
}

FlyOutGroupOptions starBurst(Vec2 at, int amount, Millis delay, Millis time, const std::vector<std::string>& sounds,
                             Callback onStart) {
  return {.x = at.x,
          .y = at.y,
          .amount = amount,
          .isDelayVisible = false,
          .delay = delay,
          .time = time,
          .length = 600,
          .lengthRange = 100,
          .angle = 0,
          .angleRange = 180,
          .rotation = 0,
          .rotationRange = 1800,
          .onStart = [sounds, onStart = std::move(onStart)] {
            // `sounds` was captured by copy, since the returned options may run after the caller's
            // list has gone.
            f_audioPlayRandom(sounds);
            if (onStart) onStart();
          }};
}

}  // namespace qox::celebration
