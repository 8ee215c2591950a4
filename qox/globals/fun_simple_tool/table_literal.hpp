#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.hpp"
#include "qox/qox.hpp"

namespace qox {

// Reads the data-module text that the design tools write beside their JSON: "return" and one table literal, in
// which `{ a = 1, b = "x" }` is a record, `{ 1, {}, "x" }` a list and `{}` an empty list. Only that is read; the text
// is never run. Nesting is bounded as JSON's is. Malformed text gives nothing, with the reason in `error`.
std::optional<Json> parseTableLiteral(std::string_view text, std::string* error = nullptr);

}  // namespace qox
