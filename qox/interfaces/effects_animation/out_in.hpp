#pragma once

#include <optional>

#include "qox/qox.hpp"

namespace qox {

enum class ScreenEdge { Left, Right, Top, Bottom };

// The edge of the screen nearest the object's box; on a tie bottom, then top, right and left.
ScreenEdge nearestScreenEdge(Object object);

// On a tap the object runs off past a screen edge and comes back to where it was set up.
struct OutInOptions {
  std::optional<double> x, y;            // Where it runs to; by default beyond `screen_key`.
  std::optional<ScreenEdge> screen_key;  // By default the nearest edge.
  Millis delay = 0ms;
  Millis time = 500ms;
  Easing transition = easing::linear;
  std::optional<double> xScale, yScale, rotation, alpha;  // Taken on the way off.
  Millis comeBackDelay = 0ms;
  Millis comeBackTime = 500ms;
  Easing comeBackTransition = easing::linear;
  Tag tag;              // Of both moves; by default the object.
  Callback onComplete;  // When it is back.
  Callback touchBegan;  // At each accepted tap.
};

void effect_anim_outIn(Object object, OutInOptions options = {});

}  // namespace qox
