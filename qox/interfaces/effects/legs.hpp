#pragma once

#include <functional>
#include <vector>

#include "qox/qox.hpp"

namespace qox {

// One move of a chain. It is built when the move before it has completed, so it may read the object as it is then.
using Leg = std::function<TweenOptions()>;

// Runs the legs on the object one after another and then `onDone`. The chain lives in the tweens' completions, so it
// dies silently with the object, or when one of its tweens is cancelled.
void runLegs(Object object, std::vector<Leg> legs, Callback onDone = {});

// A leg whose options are fixed when the chain is made.
inline Leg fixedLeg(TweenOptions options) {
  return [options = std::move(options)] { return options; };
}

}  // namespace qox
