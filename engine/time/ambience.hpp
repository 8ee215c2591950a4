#pragma once

#include "engine/core/tag.hpp"

namespace engine {

// Carried by the tweens and timers of what a screen keeps up by itself for as long as it waits for the child, such as
// balloons that go on rising past: whatever waits for the screen to come to rest does not wait for them.
inline constexpr Tag kAmbienceTag{"engine.ambience"};

}  // namespace engine
