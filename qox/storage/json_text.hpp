#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Walking the text of a stored JSON file that does not decode, to salvage what still does.
namespace qox::storage {

// Just past the JSON string that begins at `from` (a quote), escapes skipped; nothing when it never ends.
inline std::optional<std::size_t> endOfJsonString(std::string_view text, std::size_t from) {
  for (std::size_t at = from + 1; at < text.size(); ++at) {
    if (text[at] == '\\') {
      ++at;
    } else if (text[at] == '"') {
      return at + 1;
    }
  }
  return std::nullopt;
}

}  // namespace qox::storage
