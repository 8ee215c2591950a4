#pragma once

#include <string_view>

#include "src/names.hpp"
#include "src/scene_table.hpp"

namespace app {

// A debug line of a scene's life: "| NAME | create --" and the like.
void logScene(std::string_view name, std::string_view phase);

// Leaves for the scene of that name, or for the fallback scene when the name is empty, with these params.
void fun_goScene(std::string_view name, SceneParams params = {});

// Whether a screen that goes back from here would leave the app: the start flow is nothing to return to.
bool isStartFlow(std::string_view scene);

}  // namespace app
