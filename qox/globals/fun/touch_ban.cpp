/*
 * Blocks input with a nearly clear rectangle on the stage until a deadline on the app's clock
 * passes.
 */
#include "qox/globals/fun/touch_ban.hpp"

#include "qox/globals/var.hpp"
#include "qox/interfaces/toast.hpp"

namespace qox {

Group f_touchBan(Millis duration) {
  const Group blocker = newGroup(stage()).at(centerX, centerY);
  newRect(blocker, actualW, actualH).faded(0.01);  // Clear to the eye, but it takes touches.
  blocker.onTouch([](const TouchEvent& touch) {
    // The toast answers the start of a touch, since a held finger can send further events.
    if (touch.began() && Toast::stackLength() == 0) Toast::show("Please touch later.", 1200ms, Toast::Place::Middle);
    return kConsume;
  });
  const Millis until = now() + duration;
  blocker.eachFrame([blocker, until] {
    // Returning here keeps the group from being moved to the front after its removal.
    if (now() > until) return blocker.remove();
    blocker.toFront();
  });
  return blocker;
}

}  // namespace qox
