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
                             [owner](const BusyFlag* flag) { return flag->isBusy_ && flag->owner_ == owner; });
}

void BusyFlag::hold(std::optional<Millis> time) {
  isBusy_ = true;
  release_.cancel();
  if (time) release_ = owner_.after(*time, [this] { isBusy_ = false; });
}

void BusyFlag::release() {
  release_.cancel();
  isBusy_ = false;
}

bool BusyFlag::refuses(const TouchEvent& touch) const {
  if (!isBusy_) return false;
  if (touch.began() && Toast::stackLength() == 0) Toast::show("Touch later.", 1200ms, Toast::Place::Top);
  return true;
}

}  // namespace app
