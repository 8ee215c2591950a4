#pragma once

#include "src/names.hpp"

namespace app {

// The device's back key: a release of "back" (or "b" on the desktop) presses and releases the back button that the
// scene in view has published, or asks "Exit App?" when there is none. Only its own key's release is handled, and
// other listeners hear every other key.
bool fun_back(const KeyEvent& event);

}  // namespace app
