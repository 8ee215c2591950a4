#pragma once

#include <optional>

#include "qox/qox.hpp"

namespace qox::transition {

// Angles are compass degrees: 0 straight up, growing clockwise.
struct CircleAroundOptions {
  std::optional<double> cpX, cpY;  // The centre; by default `centerX`, `centerY`.
  double radius = 123;
  double startA = 0;
  std::optional<double> endA;  // By default a whole turn clockwise; below `startA` turns the other way.
  Millis time = 1000ms;
  Millis delay = 0ms;
  int iterations = 1;
  Easing transition = easing::linear;
  Callback onStart;
  Callback onComplete;
};

// Puts the object on the circle at `startA` at once, then tweens its angle while its own frame work keeps it on the
// circle. The frame work ends when the tween completes; a cancelled or endless tween leaves it running until the
// object goes. A second call on the object takes the frame work over.
void circleAround(Object object, const CircleAroundOptions& options = {});

}  // namespace qox::transition
