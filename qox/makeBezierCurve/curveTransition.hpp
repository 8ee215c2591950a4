#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/qox.hpp"

// Walks an object along a list of points, jumping from point to point on each frame, with pause, resume and cancel
// by tag or for every walk at once. A walk is its object's own frame work, so it ends with its object.
namespace qox::curveTransition {

struct Options {
  std::optional<std::vector<Vec2>> pathPoint_T;  // Absent or empty: a complaint, and no walk.
  Millis delay = 0ms;                            // From the call, also while paused.
  Millis time = 1000ms;                          // The walk takes this many frames' worth, whatever the path's length.
  double axisX = 0;  // Not 0: the x scale's sign follows the direction of travel, times this.
  double axisY = 0;
  bool isRewind = false;    // From the last point to the first.
  double mirrorPointX = 1;  // Factors on the path's displacement.
  double mirrorPointY = 1;
  std::string tag;   // Empty: reached only by the calls without a tag.
  Callback onStart;  // At once, before the delay.
  Callback onComplete;
};

// The object starts where it stands, which counts as the path's first point (its last when rewinding).
void to(Object object, Options options);

// With a tag, that tag's walks; without, every walk. A cancel without a tag ends the next walk to take a step, which
// may be one started later.
void onPause(const std::string& tag = {});
void onResume(const std::string& tag = {});
void onCancel(const std::string& tag = {});

}  // namespace qox::curveTransition
