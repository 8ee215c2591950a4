#pragma once

#include <optional>
#include <string>
#include <string_view>

// Stored files that could not be used whole are never destroyed: their bytes go under the first free name beside
// them, "<name>.damaged", then ".damaged2" and on, so that nothing set aside earlier is lost either.
namespace qox::storage {

// Moves the documents file aside; gives the name it now has, or nothing when it could not be moved.
[[nodiscard]] std::optional<std::string> setAside(std::string_view name);

// Writes `bytes` (the file as it was read) under the first free aside name and leaves the file itself in place, for
// a caller about to rewrite it with what could be kept. Gives the name, or nothing when the copy could not be made.
[[nodiscard]] std::optional<std::string> keepCopyAside(std::string_view name, std::string_view bytes);

}  // namespace qox::storage
