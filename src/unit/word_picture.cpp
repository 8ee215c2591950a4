#include "src/unit/word_picture.hpp"

#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

namespace app::unit {

Shape newWordPicture(Group parent, const PictureChoice& choice) {
  const Shape picture = newImage(parent, std::string(imagesPath) + choice.file);
  if (!choice.tintName) return picture;
  // "_RED_" names the palette colour of the word "red".
  const std::string_view name = *choice.tintName;
  if (const Color* color = colorOfWord(name.substr(1, name.size() - 2))) picture.setFillColor(*color);
  return picture;
}

}  // namespace app::unit
