/*
 * Runs press effects as repeated cycles of two tweens, the second started when the first
 * completes. Each public effect reads the object's rest value, describes its legs in a Cycle and
 * hands it to click, which settles the options and starts the loop in startCycle. The flash before
 * a change stands apart and is a single tween.
 */
#include "qox/interfaces/effects/click.hpp"

#include <memory>

#include "qox/interfaces/effects/rest_values.hpp"

namespace qox {
namespace {

// What one member does, given k, which starts at 1 and grows by `rate` after every cycle.
struct Cycle {
  Millis time = 100ms;
  int iterations = 1;
  double rate = 0;
  std::function<void(TweenOptions& leg, double k)> first;
  std::function<void(TweenOptions& leg, double k)> second;
  Callback afterEach;  // Sets the rest value.
  Callback afterLast;
};

// Lives through the whole chain of tweens: the completion callbacks hold the shared pointer, so
// the state outlasts the call to click without an owner elsewhere.
struct Run {
  Object object;
  Cycle cycle;
  TweenOptions base;
  int cyclesLeft;  // Below 1: without end.
  double k = 1;
  Callback onComplete;
};

void startCycle(const std::shared_ptr<Run>& run) {
  TweenOptions first = run->base;
  // Each leg starts from a fresh copy of base and adds only its target, so nothing from one leg
  // leaks into the next.
  run->cycle.first(first, run->k);
  first.onComplete = [run] {
    TweenOptions second = run->base;
    run->cycle.second(second, run->k);
    second.onComplete = [run] {
      run->cycle.afterEach();
      // Grows before the next cycle starts: a rate of 0.3 gives k = 1, 1.3, 1.6.
      run->k += run->cycle.rate;
      const bool isEndless = run->cyclesLeft < 1;
      // Three cycles count down 3, 2, 1, 0 and stop at 0. An endless run skips the decrement, so
      // its counter never moves and neither afterLast nor onComplete is reached.
      if (isEndless || --run->cyclesLeft > 0) return startCycle(run);
      if (run->cycle.afterLast) run->cycle.afterLast();
      if (run->onComplete) run->onComplete();
    };
    tween::to(run->object, second);
  };
  tween::to(run->object, first);
}

void click(Object object, ClickOptions& options, Cycle cycle) {
  // The effects read their rest value before this point; onStart then runs after the cancelling
  // and before the first leg exists.
  if (options.isStartAfterCancel) tween::cancelOn(object);
  if (options.onStart) options.onStart();
  const Millis time = options.time.value_or(cycle.time);
  const int iterations = options.iterations.value_or(cycle.iterations);
  auto run = std::make_shared<Run>(Run{
      .object = object,
      .cycle = std::move(cycle),
      .base = {.time = time, .tag = options.tag.orElse(Tag(object))},
      .cyclesLeft = iterations,
      .onComplete = std::move(options.onComplete),
  });
  startCycle(run);
}

// A press that scales to `factor` times the scale the object has when the leg starts, or by `add` over rest.
void pressBy(Object object, ClickOptions& options, Millis time, double factor, double add = 0) {
  const Vec2 rest = restClickScale(object);
  click(object, options,
        {.time = time,
         .first =
             [object, rest, factor, add](TweenOptions& leg, double) {
               // A nonzero add wins over factor: at rest 1, add 0.2 aims at 1.2. Otherwise the
               // target comes from the current scale, read at the start of each cycle, so a press
               // on an object caught at 0.9 with factor 0.8 aims at 0.72.
               if (add != 0) {
                 leg.xScale = rest.x + add;
                 leg.yScale = rest.y + add;
               } else {
                 leg.xScale = object.xScale() * factor;
                 leg.yScale = object.yScale() * factor;
               }
             },
         .second = [rest](TweenOptions& leg, double) { leg.xScale = rest.x, leg.yScale = rest.y; },
         .afterEach = [object, rest] { object.setScale(rest.x, rest.y); }});
}

}  // namespace

void click_effect_1(Object object, ClickOptions options) { pressBy(object, options, 100ms, 1, 0.2); }
void click_effect_2(Object object, ClickOptions options) { pressBy(object, options, 100ms, 0.8); }
void click_effect_scale_1(Object object, ClickOptions options) { pressBy(object, options, 300ms, 1.5); }
void click_effect_scale_2(Object object, ClickOptions options) { pressBy(object, options, 300ms, 0.5); }

void click_effect_flash_1(Object object, ClickOptions options) {
  const double rest = restAlpha(object);
  click(object, options,
        {.time = 300ms,
         .first = [](TweenOptions& leg, double) { leg.alpha = 0.01; },
         .second = [rest](TweenOptions& leg, double) { leg.alpha = rest; },
         .afterEach = [object, rest] { object.setAlpha(rest); }});
}

// With rest at x = 100 and the defaults, x goes 85, 115, 80.5, 119.5, 76, 124, then back to 100.
// The object is set to rest only after the last cycle, so one swing runs straight into the next.
// afterEach is called without a check, so it needs a function even though there is nothing to do.
void click_effect_shake_1(Object object, ClickOptions options) {
  const Vec2 rest = restPlace(object);
  const Vec2 length{options.xShakeLength, options.yShakeLength};
  click(object, options,
        {.time = 100ms,
         .iterations = 3,
         .rate = options.shakeRate,
         .first = [rest, length](TweenOptions& leg, double k) { leg.position = rest - length * k; },
         .second = [rest, length](TweenOptions& leg, double k) { leg.position = rest + length * k; },
         .afterEach = [] {},
         .afterLast = [object, rest] { object.setPosition(rest); }});
}

// Swings to the positive side first: from rest 0 the defaults give 15, -15, 19.5, -19.5, 24, -24,
// and afterLast then sets 0.
void click_effect_rotation_1(Object object, ClickOptions options) {
  const double rest = restRotation(object);
  const double length = options.rotationLength;
  click(object, options,
        {.time = 100ms,
         .iterations = 3,
         .rate = options.rotationRate,
         .first = [rest, length](TweenOptions& leg, double k) { leg.rotation = rest + length * k; },
         .second = [rest, length](TweenOptions& leg, double k) { leg.rotation = rest - length * k; },
         .afterEach = [] {},
         .afterLast = [object, rest] { object.setRotation(rest); }});
}

void effect_flash_1(Object object, FlashOptions options) {
  tween::to(object, {.time = options.time,
                     .alpha = 0.01,
                     .iterations = options.iterations,
                     .tag = options.tag.orElse(Tag(object)),
                     .onComplete = [object, onComplete = std::move(options.onComplete)] {
                       // Sets full opacity whatever the alpha was before; no rest value is read
                       // here.
                       object.setAlpha(1);
                       if (onComplete) onComplete();
                     }});
}

}  // namespace qox
