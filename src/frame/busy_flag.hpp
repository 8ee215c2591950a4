#pragma once

#include <cstdint>
#include <optional>

#include "src/names.hpp"

namespace app {

// One flag that keeps a screen from reacting twice: a press sets it and it clears by itself a moment later. A touch
// that begins while it is set gets the hint "Touch later." (when no other toast is up) and nothing else happens.
// Beside the press it keeps named reasons that only the controls naming them wait for; Back never waits for them.
class BusyFlag {
 public:
  static constexpr Millis kPressTime = 600ms;

  enum class Reason : std::uint8_t {
    Press,    // A press is being answered, or the screen is still appearing: every control waits.
    Dealing,  // The pieces of a round are still being laid out: the pieces wait, Back and the scenery do not.
  };

  // Busy from the start, until the screen has fully appeared. The release timers die with `owner`.
  explicit BusyFlag(Object owner);
  ~BusyFlag();
  BusyFlag(const BusyFlag&) = delete;
  BusyFlag& operator=(const BusyFlag&) = delete;

  // Whether a flag owned by `owner` is set: a test waits for the screen it plays to be ready for a touch.
  static bool isAnyHeldBy(Object owner);

  // Busy with a press.
  bool isBusy() const { return isBusy(Reason::Press); }
  bool isBusy(Reason reason) const { return (reasons_ & bit(reason)) != 0; }

  // Busy with a press for `time`, or until `release` without one. A new hold replaces the old one's release.
  void hold(std::optional<Millis> time = std::nullopt);
  void release();
  // Busy for `reason` until it is released; a press's hold and release leave it alone.
  void hold(Reason reason) { reasons_ |= bit(reason); }
  void release(Reason reason) { reasons_ &= static_cast<std::uint8_t>(~bit(reason)); }

  // True, after the hint, while busy with a press: the caller then swallows the touch and does nothing else.
  bool refuses(const TouchEvent& touch) const { return refuses(touch, isBusy()); }
  // The same while busy with a press or with `reason`.
  bool refuses(const TouchEvent& touch, Reason reason) const { return refuses(touch, isBusy() || isBusy(reason)); }
  // The same while the touched piece must wait for a reason of its own, such as being pressed already.
  bool refuses(const TouchEvent& touch, bool waits) const;

 private:
  static constexpr std::uint8_t bit(Reason reason) { return static_cast<std::uint8_t>(1U << static_cast<int>(reason)); }

  Object owner_;
  std::uint8_t reasons_ = bit(Reason::Press);
  Timer release_;
};

}  // namespace app
