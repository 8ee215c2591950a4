/*
 * Sends coins off the top of the screen, each as two moves along the same arc, one for the coin
 * and one for its trail. The loop sets up every coin at once and staggers them by delay alone. A
 * shared Flight record outlives the call: each coin's end counts it down, and the one that reaches
 * 0 removes the group and triggers the final callback.
 */
#include "qox/interfaces/effects_animation/add_gold.hpp"

#include <cmath>
#include <memory>

#include "qox/extensions/table.hpp"
#include "qox/extensions/transition_arcMove.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/interfaces/effects/draws.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"

namespace qox {
namespace {

struct Flight {
  Group group;
  int remaining;
  std::function<void(int)> eachOnStart, eachOnComplete;
  Callback onComplete;
};

}  // namespace

Group effect_anim_addGold(Owner owner, AddGoldOptions options) {
  const Vec2 from{options.x.value_or(centerX), options.y.value_or(centerY + 200)};
  const Group group = newGroup(stage());
  const Tag tag = options.tag.orElse(Tag(group));
  // `remaining` holds the full count before the loop starts, so a coin that ends inside the loop
  // is not taken for the last too early.
  auto flight = std::make_shared<Flight>(Flight{
      .group = group,
      .remaining = options.severalTimes,
      .eachOnStart = options.eachOnStart ? owner.bind(std::move(options.eachOnStart)) : std::function<void(int)>{},
      .eachOnComplete =
          options.eachOnComplete ? owner.bind(std::move(options.eachOnComplete)) : std::function<void(int)>{},
      .onComplete = owner.bindCallback(std::move(options.onComplete)),
  });

  // The first two coins bow to opposite sides, so even a pair reads as a spray.
  std::vector<int> sides{-1, 1};
  table::randomSort(sides);
  for (int i = 1; i <= options.severalTimes; ++i) {
    // From coin 3 on, a random 0 or 1 becomes -1 or 1.
    const bool left = (i <= 2 ? sides[static_cast<std::size_t>(i - 1)] : randomInt(0, 1) * 2 - 1) < 0;
    const int offset = randomInt(10, 15) * (left ? -1 : 1);
    Shape coin;
    if (!options.t_imgPathName.empty()) coin = newImage(group, pickFrom(options.t_imgPathName));
    f_objScaleToPixelSize(coin, 64);
    coin.setPosition(from);
    const double height = coin ? coin.height() : 64;
    const Vec2 to{from.x, screenTop - height};
    const Millis time{2.1 * std::abs(from.y - screenTop - height)};
    const Millis delay = options.eachDelay * (i - 1);

    const Emitter trail =
        group.insert(effect_particle_insitu_jet({.overrides = {.startParticleSize = 30, .finishParticleSize = 30}}));
    trail.setPosition(from);
    // The emitter starts now, even when the move itself still waits for its delay.
    trail.start();
    const transition::arcMove::Options path{.eX = to.x,
                                            .eY = to.y,
                                            .delay = delay,
                                            .time = time,
                                            .rangeDegree = 15,
                                            .isClockwise = left,
                                            .circleCenterOffset = offset,
                                            .tag = tag};
    auto trailPath = path;
    trailPath.onComplete = [trail] {
      trail.stop();
      trail.remove();
    };
    transition::arcMove::to(trail, trailPath);

    auto coinPath = path;
    coinPath.onStart = [flight, i] {
      if (flight->eachOnStart) flight->eachOnStart(i);
    };
    coinPath.onComplete = [flight, coin, i] {
      coin.remove();
      // The last coin is the last to end, whatever its number. The group goes first, then this
      // coin's callback runs, then the final one.
      const bool isLast = --flight->remaining == 0;
      if (isLast) flight->group.remove();
      if (flight->eachOnComplete) flight->eachOnComplete(i);
      if (isLast && flight->onComplete) flight->onComplete();
    };
    if (coin) {
      transition::arcMove::to(coin, coinPath);
    } else {
      // This runs inside the loop, and `eachOnStart` is not called for such a coin.
      coinPath.onComplete();  // A coin that could not be drawn still counts.
    }
  }
  // With no coin to count down, a timer removes the group instead, once the caller has been given
  // it.
  if (options.severalTimes <= 0) group.after(1ms, [group] { group.remove(); });
  return group;
}

}  // namespace qox
