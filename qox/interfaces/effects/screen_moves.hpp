#pragma once

#include <optional>

#include "qox/qox.hpp"

// Moves that bring an object onto the screen from the edge nearest its direction from the centre, and take it off
// again the same way.
namespace qox {

// Kept on the object: its place on screen and the point off screen it comes from and goes to, each computed once.
struct ScreenMoveState {
  std::optional<double> initX, initY;
  std::optional<double> outX, outY;  // Computed only when both are absent, so a caller may preset them.
};

struct ScreenMoveOptions {
  Millis delay = 0ms;
  Millis time = 300ms;
  double plusMinusAngle = 0;                    // Turns the direction of the way out, in degrees.
  bool isMoveFromReferenceCenterAngle = false;  // Out along the direction itself, beyond the screen's diagonal.
  Easing transition = easing::linear;
  Tag tag;
  Callback onStart;     // As the move starts; entering, once the object shows.
  Callback onComplete;  // As the move ends; leaving, once the object is hidden.
};

void easyGoInScreen(Object object, ScreenMoveOptions options = {});
void easyGoOutScreen(Object object, ScreenMoveOptions options = {});

// Puts the object at (`fX`, `fY`) turned and scaled, and springs it back to where it was.
struct FlyInOptions {
  Millis delay = 0ms;
  Millis time = 300ms;
  Easing transition = easing::outBack;
  std::optional<double> fX;  // Content centre.
  std::optional<double> fY;  // Just above the top edge.
  double fRotation = 0;
  double f_xS = 1, f_yS = 1;
  Callback onStart;
  Callback onComplete;
};
void easyFlyIn(Object object, FlyInOptions options = {});

}  // namespace qox
