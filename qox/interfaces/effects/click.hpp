#pragma once

#include <optional>

#include "qox/qox.hpp"

// The press family: two legs a cycle, each of `time`, and the object set back to its rest value after every cycle.
namespace qox {

struct ClickOptions {
  std::optional<Millis> time;       // Of each leg; each member has its own default.
  Tag tag;                          // By default the object's own.
  bool isStartAfterCancel = false;  // Cancels every tween on the object first, whatever its tag.
  std::optional<int> iterations;    // Cycles; below 1 repeats without end (and never completes).
  Callback onStart;                 // At once, before the first leg.
  Callback onComplete;              // After the last cycle, the object at rest.
  double xShakeLength = 15, yShakeLength = 15, shakeRate = 0.3;  // `click_effect_shake_1`.
  double rotationLength = 15, rotationRate = 0.3;                // `click_effect_rotation_1`.
};

void click_effect_1(Object object, ClickOptions options = {});           // Up by 0.2 and back: an endless hint.
void click_effect_2(Object object, ClickOptions options = {});           // Down to 0.8 and back: a press.
void click_effect_flash_1(Object object, ClickOptions options = {});     // Fades out and back.
void click_effect_scale_1(Object object, ClickOptions options = {});     // 1.5 times and back.
void click_effect_scale_2(Object object, ClickOptions options = {});     // Half and back.
void click_effect_shake_1(Object object, ClickOptions options = {});     // A diagonal shake that widens.
void click_effect_rotation_1(Object object, ClickOptions options = {});  // A rock that widens.

// Fades the object to nearly nothing `iterations` times and leaves it fully opaque: a blink before a change.
struct FlashOptions {
  Millis time = 300ms;
  int iterations = 1;
  Tag tag;
  Callback onComplete;
};
void effect_flash_1(Object object, FlashOptions options = {});

}  // namespace qox
