/*
 * Chains tweens through their completions: runFrom builds and starts one leg, whose completion
 * calls runFrom for the next index on the same shared list.
 */
#include "qox/interfaces/effects/legs.hpp"

#include <memory>

namespace qox {
namespace {

void runFrom(Object object, std::shared_ptr<const std::vector<Leg>> legs, std::size_t index, Callback onDone) {
  // With no legs this is reached at once, so `onDone` runs before runLegs returns.
  if (index == legs->size()) {
    if (onDone) onDone();
    return;
  }
  TweenOptions options = (*legs)[index]();
  options.isLegOfChain = true;
  // Takes the place of any completion the leg set itself.
  options.onComplete = [object, legs, index, onDone = std::move(onDone)] { runFrom(object, legs, index + 1, onDone); };
  tween::to(object, std::move(options));
}

}  // namespace

void runLegs(Object object, std::vector<Leg> legs, Callback onDone) {
  runFrom(object, std::make_shared<const std::vector<Leg>>(std::move(legs)), 0, std::move(onDone));
}

}  // namespace qox
