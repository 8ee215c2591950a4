#pragma once

#include "engine/core/tag.hpp"

namespace engine {

// Carried by the tweens and timers of what a screen keeps up by itself for as long as it waits for the child, such as
// balloons that go on rising past: whatever waits for the screen to come to rest does not wait for them.
inline constexpr Tag kAmbienceTag{"engine.ambience"};

// Carried by a frame listener that moves something step by step to an end, such as a picture run along its path:
// unlike a tween, nothing else tells that it will end, and whatever waits for the screen to come to rest waits for it.
inline constexpr Tag kMotionTag{"engine.motion"};

}  // namespace engine
