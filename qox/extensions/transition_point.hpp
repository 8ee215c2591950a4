#pragma once

#include <optional>
#include <span>
#include <vector>

#include "qox/qox.hpp"

namespace qox::transition {

struct PointOptions {
  std::optional<std::vector<Vec2>> t_point;  // Absent: nothing happens. Fewer than two: a complaint.
  Millis time = 1000ms;                      // For the whole chain, shared equally by its segments.
  Millis delay = 0ms;                        // Before the first segment only.
  Tag tag;                                   // Of every segment: cancelling it stops the chain where it is.
  Easing transition = easing::linear;        // Of each segment.
  int iterations = 1;                        // Of each segment.
  Callback onStart;
  Callback onComplete;
  std::function<void(int point)> onEachStart;  // With the number of the point a segment heads for, 2 to n.
  std::function<void(int point)> onEachComplete;
};

// Points from the flat form x1, y1, x2, y2 ...: an odd count takes `centerY` as the last y.
// Fewer than four numbers give no points.
std::vector<Vec2> pointsFromFlat(std::span<const double> numbers);

// Puts the object on the first point, then tweens it from point to point, one segment after another; each segment
// starts when the one before it completes, and all of them die with the object.
void point(Object object, PointOptions options);

}  // namespace qox::transition
