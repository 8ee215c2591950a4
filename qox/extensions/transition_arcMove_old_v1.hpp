#pragma once

#include <optional>
#include <vector>

#include "qox/qox.hpp"

// The second arc move: the circle of `arcMove::to`, turned frame by frame, landing exactly on the end. Nothing loads
// it; `arcMove` has taken its place. Angles are compass degrees. A move is its object's own frame work, so it ends with
// its object.
namespace qox::transition::arcMove_old_v1 {

struct Options {
  std::optional<double> sX, sY;  // The start; by default where the object stands.
  std::optional<double> eX, eY;  // The end; likewise.
  Millis delay = 1ms;            // From the call.
  double rangeDegree = 3;        // Turned each frame, and how near the end's angle the move lands.
  bool isClockwise = true;
  int circleCenterOffset = 0;          // Tenths of the half chord, -30 to 30; positive lifts a left-to-right centre.
  std::vector<Object> followMe_obj_T;  // Put where the object is, each frame.
  bool isShowPoint = false;            // Leaves markers of the construction and of every frame on the stage.
  Callback onStart;                    // At once.
  Callback onComplete;
};

void to(Object object, const Options& options = {});

void help();  // A usage line on the console.

}  // namespace qox::transition::arcMove_old_v1
