#pragma once

#include <optional>

#include "qox/qox.hpp"

namespace qox {

enum class SwingType { Plain, Flowers, Cloud };

// Sways an object back and forth without end, as grass, flowers and clouds do. Absent values take the defaults of
// the swing's type; a cloud drifts sideways and never turns, whatever rotations are given.
struct SwingOptions {
  SwingType swing_type = SwingType::Plain;
  std::optional<Millis> time;    // Of each leg: 6000, flowers 3000, clouds 9000 ms.
  Millis delay = 0ms;            // Before every leg.
  std::optional<double> iX, iY;  // The middle of the swing; where the object stands.
  std::optional<double> mX;      // Sideways reach: 0, clouds 30.
  double mY = 0;
  std::optional<double> sRotation, eRotation;  // 30 and -30; flowers their rotation ± 5.
  Easing transitionEasing = easing::linear;
  double anchorX = 0.5;
  std::optional<double> anchorY;  // 0.5; flowers 1, their foot.
  Tag tag;                        // By default the object: cancelling it ends the swing.
};

// An absent object is a new 100 x 200 rectangle at the centre. Gives the object.
Object make_swing_rotation(Object object = {}, SwingOptions options = {});

}  // namespace qox
