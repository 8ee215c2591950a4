#pragma once

#include <optional>

#include "qox/qox.hpp"

namespace qox {

// Where an object rests between the library's effects, kept on the object itself (`object.extra<RestState>()`).
// An effect writes a value only while it is absent and returns the object to it when it ends; a layout that places
// the object (the scroll view's, the slide back button) sets its place itself.
struct RestState {
  std::optional<double> iX, iY;                       // Place: shakes, scale feedback, layouts.
  std::optional<double> iXScale, iYScale, iRotation;  // Attention effects and breathing.
  std::optional<double> ixS, iyS;                     // Click effects' scale.
  std::optional<double> ialpha;                       // The click flash.
};

}  // namespace qox
