/*
 * Launches all the bursts in one call as separate fly-out groups that differ in their random
 * centre and start delay, so the call returns before they have played out. Sounds and the caller's
 * callbacks run later, from the groups' own start and completion callbacks. The completions share
 * one counter to find the end of the whole show.
 */
#include "qox/interfaces/effects_feedback/image_fireworks.hpp"

#include <cmath>
#include <memory>

#include "qox/globals/fun/audio_random.hpp"
#include "qox/interfaces/effects/draws.hpp"
#include "qox/interfaces/effects/fly_out.hpp"

namespace qox {

void effect_fireworks_img_1(Owner owner, ImageFireworksOptions options) {
  const int bursts = options.severalTimesOfFireworks;
  // The total number of bursts enters here, not a burst's own index, so all bursts are equal: 2
  // bursts at rate 1.2 give floor(2.4 + 0.5) = 2, hence 6 + 2 = 8 pieces.
  const int pieces =
      options.baseNumOfFireworks + static_cast<int>(std::floor(bursts * options.rateNumOfFireworks + 0.5));
  // Owned by the completion closures, because this function's locals are gone by the time the
  // bursts end.
  auto ended = std::make_shared<int>(0);
  const Callback onStart = owner.bindCallback(std::move(options.onStart));
  const Callback onComplete = owner.bindCallback(std::move(options.onComplete));
  for (int i = 1; i <= bursts; ++i) {
    effect_group_flyOut(owner,
                        {.x = randomWhole(options.x1.value_or(centerX - 240), options.x2.value_or(centerX + 240)),
                         .y = randomWhole(options.y1.value_or(centerY - 160), options.y2.value_or(centerY + 160)),
                         .amount = pieces,
                         .t_imgName = options.t_imgPathName,
                         .t_color = options.t_color,
                         .isDelayVisible = false,
                         .delay = options.eachDelay * (i - 1),
                         .time = options.eachTime,
                         .length = options.length,
                         .lengthRange = options.lengthRange,
                         .angle = options.angle,
                         .angleRange = options.angleRange,
                         .rotation = options.rotation,
                         .rotationRange = options.rotationRange,
                         .onStart =
                             [sounds = options.t_se, onStart = i == 1 ? onStart : Callback{}] {
                               f_audioPlayRandom(sounds);
                               if (onStart) onStart();
                             },
                         .onComplete =
                             [ended, bursts, onComplete] {
                               // Counting the ends, rather than watching the last index, makes the
                               // order of completion irrelevant.
                               if (++*ended == bursts && onComplete) onComplete();
                             }});
  }
}

}  // namespace qox
