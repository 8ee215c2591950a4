#pragma once

#include "qox/interfaces/effects/owner.hpp"
#include "qox/qox.hpp"

namespace qox {

// Lets an object drift and wobble frame by frame while it fades, then removes it: a soap bubble on its way.
struct BubbleFloatOptions {
  double speed = 1;                 // Multiplies the whole step.
  Millis time = 3000ms;             // Then the bubble goes.
  double pxScale = 0, pyScale = 0;  // Added to the scales every frame.
  double omX = 0, omY = -3;         // Steady drift a frame: upward by default.
  int floatingRange = 6;            // Largest wobble bound.
  Callback onComplete;              // At the end, even when someone else removed the bubble first.
  Tag tag;                          // Of its fading.
};

void effect_bubble_float(Owner owner, Object object, BubbleFloatOptions options = {});

}  // namespace qox
