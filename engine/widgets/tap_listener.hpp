#pragma once

#include "engine/display/object.hpp"

namespace engine {

// A button's listener. A touch that begins on the object and ends on it, wherever it went meanwhile, is a tap; the
// object keeps that finger while it is down and consumes its every phase. A press without a position (the back key
// pressing a button) is on it. `onPress` hears whether the finger is on it.
TouchListener tapListener(Callback onTap, std::function<void(bool isPressed)> onPress = {});

}  // namespace engine
