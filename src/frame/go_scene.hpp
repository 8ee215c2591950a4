#pragma once

#include <string_view>

#include "src/scene_table.hpp"

namespace app {

// Leaves for the scene of that name, or for the fallback scene when the name is empty, with these params.
void fun_goScene(std::string_view name, SceneParams params = {});

// The start flow is nothing to go back to: a screen whose previous scene is one of these offers to exit instead.
bool isStartFlow(std::string_view scene);

}  // namespace app
