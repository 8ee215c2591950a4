#pragma once

#include "qox/qox.hpp"

namespace qox::transition {

struct FromToColorOptions {
  Color fromColor{1, 1, 1, 1};
  Color toColor{0, 0, 0, 1};
  Millis time = 1000ms;
  Millis delay = 0ms;
  Easing transition = easing::linear;
  Callback onStart;
  Callback onComplete;
};

// Blends the object's fill colour channel by channel. The tween carries no tag and ends silently with the object.
// Empty for an empty object.
Tween fromToColor(Object object, const FromToColorOptions& options = {});

}  // namespace qox::transition
