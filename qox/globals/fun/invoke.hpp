#pragma once

#include "qox/qox.hpp"

namespace qox {

// A call after `delay`, or `times` calls `delay` apart, on timers of `owner` that die with it.
void invoke(Object owner, Callback callback, Millis delay = 1ms, Tag tag = {});
void invokeLoop(Object owner, Callback callback, Millis delay = 1ms, int times = 1, Tag tag = {});

}  // namespace qox
