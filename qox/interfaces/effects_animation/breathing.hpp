#pragma once

#include "qox/qox.hpp"

namespace qox {

// Endless breathing: a slow grow and shrink around the object's rest scale, with an optional rocking swing. It runs
// until its tag is cancelled or the object goes.
struct BreathingOptions {
  Millis delay = 0ms;                   // Before every grow half.
  Millis time = 3333ms;                 // Of each half.
  double xScale = 1.03, yScale = 1.03;  // Factors on the rest scale at the peak.
  double rotation = 0;                  // Swing, split evenly to both sides of the rest rotation.
  Easing transition = easing::linear;
  Tag tag;  // By default the object.
};

void effect_anim_xyScale(Object object, BreathingOptions options = {});

}  // namespace qox
