#pragma once

#include "qox/qox.hpp"

namespace qox {

struct ScreenReferenceLineOptions {
  bool isShapeScreen = false;  // On the simulator: darkens the whole screen under the lines.
  double shapeScreenAlpha = 0.9;
};

// The overlay of the running screen's edges, the letterbox edges of other screen shapes, a grid of eighths of the
// content with coordinate labels and a ring at the centre. Made once: later calls give the same group, whatever
// they pass. It raises itself to the front of its parent on every frame.
Group newScreenReferenceLine(const ScreenReferenceLineOptions& options = {});

// The overlay once it is made; empty before, as in every normal run.
inline Group g_layer_newScreenReferenceLine;

}  // namespace qox
