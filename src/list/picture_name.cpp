/*
 * Judges a picture name by its text alone, without looking for the file.
 */
#include "src/list/picture_name.hpp"

#include <algorithm>

namespace app {

bool isPictureFileName(std::string_view name) {
  constexpr std::string_view kExtension = ".png";
  const auto isPlain = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  };
  // The name must be longer than its extension, so ".png" alone fails, as does "a/b.png" at its
  // slash.
  return name.size() > kExtension.size() && name.ends_with(kExtension) && name.front() != '.' &&
         std::ranges::all_of(name, isPlain);
}

}  // namespace app
