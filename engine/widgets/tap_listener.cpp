/*
 * Turns touches into taps with a closure that remembers the one finger it follows, from its
 * "began" until it ends or is cancelled.
 */
#include "engine/widgets/tap_listener.hpp"

#include "engine/input/events.hpp"

namespace engine {

TouchListener tapListener(Callback onTap, std::function<void(bool isPressed)> onPress) {
  return [onTap = std::move(onTap), onPress = std::move(onPress),
          finger = std::optional<int>()](const TouchEvent& event) mutable {
    const Object button = event.target;
    if (event.began() && !finger) {
      finger = event.id;
      button.takeFocus(event.id);
      call(onPress, true);
      return kConsume;
    }
    // A second finger's "began" passes on as well, leaving the first press undisturbed.
    if (finger != event.id || event.began()) return kPassOn;  // A finger that came down elsewhere.
    const bool isOnIt = !event.hasPosition || button.contentBounds().contains(event.position);
    if (event.moved()) {
      call(onPress, isOnIt);
      return kConsume;
    }
    finger.reset();
    button.releaseFocus();
    call(onPress, false);
    // A cancelled touch has released the button above, but is no tap.
    if (event.ended() && isOnIt) call(onTap);
    return kConsume;
  };
}

}  // namespace engine
