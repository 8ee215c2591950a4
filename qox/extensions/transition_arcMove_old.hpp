#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/qox.hpp"

// The first arc move: frame by frame around the chord's middle, with pause, resume and cancel by tag or for every move
// at once. Nothing loads it; `arcMove` has taken its place. Angles are compass degrees. A move is its object's own
// frame work, so it ends with its object.
namespace qox::transition::arcMove_old {

struct Options {
  std::optional<double> sX, sY;  // The start; by default where the object stands.
  std::optional<double> eX, eY;  // The end, which the move needs: without it nothing moves.
  Millis delay = 0ms;            // From the call, also while paused.
  double rangeDegree = 3;        // Turned each frame, and how near the end's angle the move stops.
  bool isClockwise = true;
  std::vector<Object> followMe_obj_T;  // Put where the object is, each frame.
  std::string tag;                     // Empty: reached only by the calls without a tag.
  Callback onComplete;
};

// Turns the object on the circle around the chord's middle whose radius is half the chord's longer side, and leaves a
// trail of markers on the stage: the middle, the place at the call and every frame's place.
void to(Object object, const Options& options);

// With a tag, that tag's moves; without, every move. A cancel without a tag ends the next move to take a step, which
// may be one started later.
void onPause(const std::string& tag = {});
void onResume(const std::string& tag = {});
void onCancel(const std::string& tag = {});

void help();  // Says nothing.

}  // namespace qox::transition::arcMove_old
