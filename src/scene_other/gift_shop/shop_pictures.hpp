#pragma once

#include <string>
#include <string_view>

#include "qox/globals/var.hpp"

namespace app {

// A picture of the app's own folder, where nearly all of the shop's pictures are.
inline std::string sharePicture(std::string_view name) { return std::string(imagesPath) + std::string(name); }

}  // namespace app
