#pragma once

#include <optional>

#include "qox/qox.hpp"

// Moves along an arc of a circle whose centre lies on the perpendicular bisector of the chord from the start to the
// end. Both die with their target: tweens end silently with it, and so does the frame work of `toV2`.
namespace qox::transition::arcMove {

struct Options {
  std::optional<double> sX, sY;  // The start; by default where the object stands.
  std::optional<double> eX, eY;  // The end; likewise.
  Millis delay = 1ms;
  Millis time = 1000ms;    // For the whole path; each step lasts at least 1 ms.
  double rangeDegree = 3;  // Between path points, and how near the end's angle the path stops.
  bool isClockwise = true;
  int circleCenterOffset = 0;  // Tenths of the half chord, -16 to 16; positive lifts a left-to-right move's centre.
  Tag tag;                     // Of every step; by default the object.
  bool isShowPoint = false;    // Leaves markers of the construction on the stage.
  Callback onStart;
  Callback onComplete;
};

// One short tween a path point, all scheduled at once; the first runs from wherever the object stands then. A path
// with no points (the end where the start is) starts nothing and calls nothing. Cancelling the tag stops the rest.
void to(Object object, const Options& options = {});

struct OptionsV2 {
  std::optional<double> sX, sY;
  std::optional<double> eX, eY;
  Millis delay = 0ms;
  Millis time = 1000ms;
  bool isClockwise = true;
  double circleCenterOffset = 0;  // Units from the chord's middle; positive lowers a left-to-right move's centre.
  std::optional<double> xScale, yScale, rotation;  // End values, tweened along the way.
  int iterations = 1;
  Easing transition = easing::linear;
  Tag tag;
  bool isShowPoint = false;
  Callback onStart;
  Callback onComplete;
};

// One eased tween drives a path index, and the object's own frame work puts it on the point of that index, every
// half degree; a second `toV2` on the object takes that frame work over. When the tween completes the frame work
// ends; a tween cancelled by its tag leaves it holding the object at the point reached, until the object goes.
void toV2(Object object, const OptionsV2& options = {});

// Example calls, on the console.
void help();

}  // namespace qox::transition::arcMove
