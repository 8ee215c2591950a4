#pragma once

#include <optional>
#include <vector>

#include "qox/globals/var_palette.hpp"
#include "qox/qox.hpp"

// A flip that turns an object and mirrors it in one move, the endless tumbling made of flips, and one tumbling fall
// across the screen.
namespace qox {

// Kept on a flipped group of two or more children, its faces, so that successive flips walk through them.
struct SpinMirroringState {
  int spinMirroring_count = 0;  // Flips started so far.
  int spinMirroring_currentIndex = 1;
  int spinMirroring_previousIndex = 1;
};

struct SpinMirroringOptions {
  std::optional<Millis> time;      // 600 to 900 ms in steps of 30, drawn per flip.
  std::optional<double> rotation;  // The turn added: 90 to 360 in steps of 45, drawn per flip.
  std::optional<int> isXOrY;       // 0 mirrors x, anything else y; drawn per flip.
  Callback onComplete;             // After each flip.
  Callback onRepeat;               // After `onComplete`; the endless flipping puts its own loop here.
  Tag tag;                         // Of the flips; by default the object itself.
};

void effect_spinMirroring_1(Object object, SpinMirroringOptions options = {});
// Flips again and again, back to back, until the object goes or its tweens are cancelled.
void effect_spinMirroring_2(Object object, SpinMirroringOptions options = {});

inline std::vector<Color> confettiColors() { return {_R_, _G_, _B_, _Y_, _O_, _P_, _C_, _PINK_}; }

struct SpinFallOptions {
  std::optional<double> startX, startY, endX, endY;  // By default from above the screen to below it.
  std::optional<Millis> time;                        // Also the time of each flip; by default 3 to 6 ms a pixel.
  std::vector<Color> t_color = confettiColors();     // Empty: the piece keeps its colour.
  std::optional<double> rotation;                    // Fixes every flip's turn.
  std::optional<int> isXOrY;
  Callback onComplete;  // After the piece has landed and been removed.
  Tag tag;              // Of the fall and its flips; by default the piece itself.
};

// Tumbles the piece across the screen and removes it.
void effect_objSpinMirroringFall(Object piece, SpinFallOptions options = {});

}  // namespace qox
