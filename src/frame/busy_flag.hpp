#pragma once

#include <optional>

#include "src/names.hpp"

namespace app {

// One flag that keeps a screen from reacting twice: a press sets it and it clears by itself a moment later. A touch
// that begins while it is set gets the hint "Touch later." (when no other toast is up) and nothing else happens.
class BusyFlag {
 public:
  static constexpr Millis kPressTime = 600ms;

  // Busy from the start, until the screen has fully appeared. The release timers die with `owner`.
  explicit BusyFlag(Object owner);
  ~BusyFlag();
  BusyFlag(const BusyFlag&) = delete;
  BusyFlag& operator=(const BusyFlag&) = delete;

  // Whether a flag owned by `owner` is set: a test waits for the screen it plays to be ready for a touch.
  static bool isAnyHeldBy(Object owner);

  bool isBusy() const { return isBusy_; }

  // Busy for `time`, or until `release` without one. A new hold replaces the old one's release.
  void hold(std::optional<Millis> time = std::nullopt);
  void release();

  // True, after the hint, while busy: the caller then swallows the touch and does nothing else.
  bool refuses(const TouchEvent& touch) const;

 private:
  Object owner_;
  bool isBusy_ = true;
  Timer release_;
};

}  // namespace app
