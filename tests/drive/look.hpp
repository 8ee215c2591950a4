#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/display/node.hpp"

namespace drive {

// The height of one line of text in a style, for telling how many lines a text has.
using LineHeight = std::function<double(const engine::TextStyle& style)>;

// Every shown leaf that lies at least partly on the screen, bottom first, as a person would list what they see.
nlohmann::json look(const engine::Node& root, const engine::Bounds& screen, const LineHeight& lineHeight = {});

// Of the objects of a `look` answer, those that take touches (themselves or through an ancestor), bottom first.
std::vector<nlohmann::json> touchableIn(const nlohmann::json& answer);

// Whether the picture is one of the letters or digits that words and numbers are drawn from.
bool isLetterPicture(std::string_view path);

}  // namespace drive
