/*
 * Makes an object run off the screen when tapped and return to the state it had at set-up.
 * `effect_anim_outIn` works out both moves once, when it is called, and hands them to a touch
 * listener; an accepted tap starts the outward move, whose completion starts the way back. A busy
 * flag shared by the listener and the completions keeps a second tap from starting another run
 * before the object is home.
 */
#include "qox/interfaces/effects_animation/out_in.hpp"

#include <array>
#include <cmath>
#include <memory>

#include "qox/globals/var.hpp"

namespace qox {

ScreenEdge nearestScreenEdge(Object object) {
  const Vec2 half = object.size() / 2;
  // In the order of preference, so that the first of equal gaps wins.
  const std::array<std::pair<ScreenEdge, double>, 4> gaps{{
      {ScreenEdge::Bottom, std::abs(screenBottom - (object.y() + half.y))},
      {ScreenEdge::Top, std::abs(screenTop - (object.y() - half.y))},
      {ScreenEdge::Right, std::abs(screenRight - (object.x() + half.x))},
      {ScreenEdge::Left, std::abs(screenLeft - (object.x() - half.x))},
  }};
  auto best = gaps[0];
  for (const auto& gap : gaps) {
    if (gap.second < best.second) best = gap;
  }
  return best.first;
}

void effect_anim_outIn(Object object, OutInOptions options) {
  const Tag tag = options.tag.orElse(Tag(object));
  TweenOptions away{.delay = options.delay,
                    .time = options.time,
                    .xScale = options.xScale,
                    .yScale = options.yScale,
                    .rotation = options.rotation,
                    .alpha = options.alpha,
                    .transition = options.transition,
                    .tag = tag};
  // Giving either coordinate turns the edge choice off, and the other one then stays unset.
  // Otherwise the target lies 1.2 sizes past the edge: an object 100 high ends with its centre 120
  // below the bottom, so its upper side clears the screen by 70.
  if (!options.x && !options.y) {
    const Vec2 size = object.size();
    switch (options.screen_key.value_or(nearestScreenEdge(object))) {
      case ScreenEdge::Bottom: away.y = screenBottom + 1.2 * size.y; break;
      case ScreenEdge::Top: away.y = screenTop - 1.2 * size.y; break;
      case ScreenEdge::Right: away.x = screenRight + 1.2 * size.x; break;
      case ScreenEdge::Left: away.x = screenLeft - 1.2 * size.x; break;
    }
  } else {
    away.x = options.x;
    away.y = options.y;
  }
  // The way back is to the state the object has now.
  const TweenOptions home{.delay = options.comeBackDelay,
                          .time = options.comeBackTime,
                          .position = object.position(),
                          .xScale = object.xScale(),
                          .yScale = object.yScale(),
                          .rotation = object.rotation(),
                          .alpha = object.alpha(),
                          .transition = options.comeBackTransition,
                          .tag = tag};
  // Kept on the heap because the listener and the completions outlive this call and must all see
  // the same flag.
  auto isBusy = std::make_shared<bool>(false);
  object.onTouch([=, onComplete = options.onComplete, touchBegan = options.touchBegan](const TouchEvent& touch) {
    if (*isBusy || !touch.began()) return kConsume;
    *isBusy = true;
    if (touchBegan) touchBegan();
    TweenOptions out = away;
    out.onComplete = [object, home, isBusy, onComplete] {
      TweenOptions back = home;
      back.onComplete = [isBusy, onComplete] {
        *isBusy = false;
        // The flag has already fallen here, so the callback finds the object ready for the next
        // tap.
        if (onComplete) onComplete();
      };
      tween::to(object, std::move(back));
    };
    tween::to(object, std::move(out));
    return kConsume;
  });
}

}  // namespace qox
