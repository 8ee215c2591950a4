#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The app's name for an SDL key code: "a", "1", "space", "enter", "back" (Escape and the Android back key), "up",
// "leftShift", "deleteBack", "f1", and a printable character for itself. Empty for a key the app has no name for.
std::string keyName(std::int32_t keycode);

}  // namespace platform
