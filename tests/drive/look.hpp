#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/display/node.hpp"

namespace drive {

// Every shown leaf that lies at least partly on the screen, bottom first, as a person would list what they see.
nlohmann::json look(const engine::Node& root, const engine::Bounds& screen);

// Of the objects of a `look` answer, those that take touches (themselves or through an ancestor), bottom first.
std::vector<nlohmann::json> touchableIn(const nlohmann::json& answer);

}  // namespace drive
