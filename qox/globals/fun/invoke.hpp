#pragma once

#include "qox/qox.hpp"

namespace qox {

// A call after `delay`, or `times` calls `delay` apart, on timers that nothing owns: stopped only through their tag,
// so the callback captures values or is wrapped in `whileAlive`.
void invoke(Callback callback, Millis delay = 1ms, Tag tag = {});
void invokeLoop(Callback callback, Millis delay = 1ms, int times = 1, Tag tag = {});

}  // namespace qox
