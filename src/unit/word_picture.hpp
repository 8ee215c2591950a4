#pragma once

#include "src/names.hpp"
#include "src/unit/picture_choice.hpp"

namespace app::unit {

// The chosen picture of a word, from "images/share/", with a paint blob tinted in its colour when the palette names
// one. At its natural size; the caller places and scales it.
Shape newWordPicture(Group parent, const PictureChoice& choice);

}  // namespace app::unit
