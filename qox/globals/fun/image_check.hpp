#pragma once

#include <string_view>

#include "qox/qox.hpp"

namespace qox {

// Whether the picture can be loaded. Asking reports nothing as missing.
inline bool f_isImageExist(std::string_view path) { return imageSize(path).has_value(); }

}  // namespace qox
