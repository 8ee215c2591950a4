/*
 * Answers the release of the back key by playing a whole touch on the published back button, or by
 * asking whether to exit when that has no touch listener.
 */
#include "src/fun_back.hpp"

#include "engine/widgets/alert.hpp"
#include "qox/globals/device.hpp"
#include "qox/globals/var.hpp"

namespace app {

bool fun_back(const KeyEvent& event) {
  if (event.phase != KeyPhase::Up) return false;
  if (event.keyName != "back" && event.keyName != "b") return false;  // Someone else's key.
  if (gCurrentBackBtn.hasTouchListener()) {
    TouchEvent press{.phase = TouchPhase::Began, .target = gCurrentBackBtn, .hasPosition = false};
    const Object button = gCurrentBackBtn;  // The press may change what is published.
    button.callFirstTouchListener(press);
    // The tap button goes back on this phase; Began alone would leave it waiting.
    press.phase = TouchPhase::Ended;
    button.callFirstTouchListener(press);
    return true;
  }
  showAlert({.message = "Exit App?", .buttons = {{.label = "NO"}, {.label = "OK", .action = [] { device().quit(); }}}});
  return true;
}

}  // namespace app
