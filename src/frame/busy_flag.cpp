#include "src/frame/busy_flag.hpp"

#include "qox/interfaces/toast.hpp"

namespace app {

void BusyFlag::hold(std::optional<Millis> time) {
  hold(Reason::Press);
  release_.cancel();
  if (time) release_ = owner_.after(*time, [this] { release(Reason::Press); });
}

void BusyFlag::release() {
  release_.cancel();
  release(Reason::Press);
}

bool BusyFlag::refuses(const TouchEvent& touch, bool waits) const {
  if (!waits) return false;
  if (touch.began() && Toast::stackLength() == 0) Toast::show("Touch later.", 1200ms, Toast::Place::Top);
  return true;
}

}  // namespace app
