#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"

namespace app::unit {

// For each word in key form, the picture files of "images/share/" that show it; colour words map to empty lists.
using WordPictureMap = std::map<std::string, std::vector<std::string>, std::less<>>;

// What a lesson shows for a word: one of its pictures, or else a numbered oil-paint blob that the scene tints with
// the palette colour of `tintName` ("_RED_") when the palette has one.
struct PictureChoice {
  std::string file;
  std::optional<std::string> tintName;
};

PictureChoice choosePicture(const WordPictureMap& pictures, std::string_view key, engine::Random& random);

}  // namespace app::unit
