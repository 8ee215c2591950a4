#pragma once

#include <nlohmann/json.hpp>

#include "engine/display/node.hpp"

namespace drive {

// Every shown leaf that lies at least partly on the screen, bottom first, as a person would list what they see.
nlohmann::json look(const engine::Node& root, const engine::Bounds& screen);

}  // namespace drive
