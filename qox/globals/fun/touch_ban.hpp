#pragma once

#include "qox/qox.hpp"

namespace qox {

// Lays a clear blocker over the whole screen for a while, so that a second tap starts nothing while the app changes
// screens. It lives on the stage, above every scene and above what the next screen makes, and removes itself; a
// touch on it asks the child to wait, unless a toast already says something. The caller may remove it earlier.
Group f_touchBan(Millis duration = 600ms);

}  // namespace qox
