/*
 * Starts delayed and repeated calls as timers on the owner; `invokeLoop` drops the integer that
 * `repeat` passes along.
 */
#include "qox/globals/fun/invoke.hpp"

namespace qox {

void invoke(Object owner, Callback callback, Millis delay, Tag tag) { owner.after(delay, std::move(callback), tag); }

void invokeLoop(Object owner, Callback callback, Millis delay, int times, Tag tag) {
  owner.repeat(
      delay, times, [callback = std::move(callback)](int) { callback(); }, tag);
}

}  // namespace qox
