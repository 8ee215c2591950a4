#pragma once

#include <functional>

#include "engine/display/group.hpp"
#include "engine/widgets/alert.hpp"

namespace engine {

// Draws an alert over the whole screen: a dimmed backdrop that keeps every touch, and a panel with the title, the
// message and a row of buttons. A tap on a button calls `onButton` with its index.
Group drawAlert(Group parent, const Alert& alert, std::function<void(std::size_t button)> onButton);

}  // namespace engine
