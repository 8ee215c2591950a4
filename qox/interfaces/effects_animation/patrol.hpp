#pragma once

#include <optional>

#include "qox/qox.hpp"

namespace qox {

// An endless patrol across the screen, beyond both edges. A tap makes the object dash ahead and walk on at once.
// It runs until its tag's tweens are cancelled or the object goes.
struct PatrolOptions {
  Millis firstTimeDelay = 0ms;
  std::optional<Millis> delay;  // Before every later leg: 3333 ms across, none up and down.
  std::optional<double> time;   // Sets the pace: floor(time / screen size) ms a unit; 19998 across, 1000 up and down.
  std::optional<double> from, to;  // The ends: beyond the left and right (or top and bottom) edges.
  bool isTurnBack = false;         // Mirrored at each end and walks back; otherwise it reappears at the far end.
  Easing transition = easing::linear;
  Tag tag;                   // By default the object.
  Callback onComplete;       // At the end of every leg (across only).
  double touchLength = 150;  // Of the dash.
  Millis touchTime = 150ms;
  Callback touchBegan;  // At each accepted tap.
};

void effect_anim_flyOutIn_1(Object object, PatrolOptions options = {});  // Across.
void effect_anim_flyOutIn_2(Object object, PatrolOptions options = {});  // Up and down.

}  // namespace qox
