#pragma once

#include <string_view>

namespace app {

// A debug line of a scene's life: "| NAME | create --" and the like.
void logScene(std::string_view name, std::string_view phase);

}  // namespace app
