/*
 * Tracks the living flags in one shared list, so that a flag can be found by its owner. Within a
 * flag each reason is a bit, and only Press has a timer to clear it.
 */
#include "src/frame/busy_flag.hpp"

#include <algorithm>
#include <vector>

#include "qox/interfaces/toast.hpp"

namespace app {
namespace {

std::vector<const BusyFlag*>& everyFlag() {
  static std::vector<const BusyFlag*> flags;
  return flags;
}

}  // namespace

BusyFlag::BusyFlag(Object owner) : owner_(owner) { everyFlag().push_back(this); }

BusyFlag::~BusyFlag() { std::erase(everyFlag(), this); }

bool BusyFlag::isAnyHeldBy(Object owner) {
  return std::ranges::any_of(everyFlag(),
                             [owner](const BusyFlag* flag) { return flag->reasons_ != 0 && flag->owner_ == owner; });
}

void BusyFlag::hold(std::optional<Millis> time) {
  hold(Reason::Press);
  // The old timer must go first or it would cut the new hold short: with holds of 600 ms at 0 and
  // 400, the flag would clear at 600 instead of 1000.
  release_.cancel();
  if (time) release_ = owner_.after(*time, [this] { release(Reason::Press); });
}

void BusyFlag::release() {
  release_.cancel();
  release(Reason::Press);
}

bool BusyFlag::refuses(const TouchEvent& touch, bool waits) const {
  if (!waits) return false;
  // Only the landing finger brings the hint; its moves and its lift are refused silently.
  if (touch.began() && Toast::stackLength() == 0) Toast::show("Touch later.", 1200ms, Toast::Place::Top);
  return true;
}

}  // namespace app
