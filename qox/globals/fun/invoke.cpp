#include "qox/globals/fun/invoke.hpp"

namespace qox {

void invoke(Callback callback, Millis delay, Tag tag) { timer::after(delay, std::move(callback), tag); }

void invokeLoop(Callback callback, Millis delay, int times, Tag tag) {
  timer::repeat(
      delay, times, [callback = std::move(callback)](int) { callback(); }, tag);
}

}  // namespace qox
