#pragma once

#include <string_view>

#include "engine/display/group.hpp"

namespace engine {

// Draws what is there now into a PNG file in the documents folder, at the screen's own resolution, on a clear
// background. Each says whether the file was written.
[[nodiscard]] bool saveGroup(Group group,
                             std::string_view fileName);   // All of it, also where it reaches beyond the screen.
[[nodiscard]] bool saveScreen(std::string_view fileName);  // The whole screen, letterbox margins included.
// Only the part of the group that lies on the screen, on opaque black: the group as it is seen there.
[[nodiscard]] bool saveGroupOnScreen(Group group, std::string_view fileName);

}  // namespace engine
