#pragma once

#include "qox/qox.hpp"

namespace qox::transition {

// Angles here are those of a mathematician: 0 to the right, 90 straight up.
struct RoundAngleShotOptions {
  int startAngle = 0;  // The range of the random angle, both ends included.
  int endAngle = 360;
  double radius = 200;
  Millis time = 1000ms;
  Millis delay = 0ms;
  double rotation = 0;  // At the end.
  double xScale = 1;
  double yScale = 1;
  Easing transition = easing::linear;
  Callback onStart;
  Callback onComplete;
};

// Sends the object, in one untagged tween, to a random point of the circle of `radius` around where it stands.
void dot_roundAngle_shot(Object object, const RoundAngleShotOptions& options = {});

}  // namespace qox::transition
