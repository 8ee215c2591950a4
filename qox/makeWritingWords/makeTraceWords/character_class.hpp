#pragma once

#include <string>
#include <string_view>

namespace qox {

// Which strokes and letter pictures a traced text takes: capitals, small letters and digits have their own, any
// other text (a longer one, a mark) the "other" strokes and no picture.
struct CharacterClass {
  int wordIndex = 1;          // 1 to 26 for letters, the digit itself for digits.
  std::string prefix_entity;  // Of the letter picture, "az_u_3_" ...; empty for "other".
  std::string prefix_empty;   // Of the same set's empty letters.
  std::string folder;         // Of the stroke files, under the resources.
  std::string indexFile;      // In that folder.
  bool isAlphabetOrNumber = false;

  std::string letterPicture() const;  // Empty for "other".
};

CharacterClass classify(std::string_view text);

}  // namespace qox
