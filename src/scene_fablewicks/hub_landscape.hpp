#pragma once

#include <functional>

#include "src/names.hpp"

namespace app {

// The hub's countryside: eight layers of mirrored pictures, the far ones slow and the near ones fast, each in the slot
// that `slot` gives for its number. Their moves carry no tag, so the country goes on rolling while the hub is hidden
// and is where it would be when the child comes back. It keeps no state: the pictures belong to their slots.
void buildHubLandscape(const std::function<Group(int number)>& slot);

}  // namespace app
