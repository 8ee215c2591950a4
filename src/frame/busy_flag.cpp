#include "src/frame/busy_flag.hpp"

#include "qox/interfaces/toast.hpp"

namespace app {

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
