/*
 * Draws one of the word's pictures at random; a word that is missing or has an empty list gets one
 * of eleven blobs, with a tint name made from its key.
 */
#include "src/unit/picture_choice.hpp"

#include <cctype>

#include "src/unit/chance.hpp"

namespace app::unit {

PictureChoice choosePicture(const WordPictureMap& pictures, std::string_view key, engine::Random& random) {
  const auto found = pictures.find(key);
  if (found != pictures.end() && !found->second.empty()) return {.file = pick(found->second, random)};
  std::string tint = "_";
  // The cast matters: `toupper` is undefined for negative values other than EOF, which a plain
  // `char` can hold.
  for (const char c : key) tint += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  tint += "_";
  return {.file = "oil_paint_" + std::to_string(random.between(1, 11)) + ".png", .tintName = std::move(tint)};
}

}  // namespace app::unit
