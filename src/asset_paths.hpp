#pragma once

#include <string>
#include <string_view>

#include "qox/globals/var.hpp"

namespace app {

// The path of a sound effect from its file name.
inline std::string se(std::string_view file) { return std::string(qox::sePath) + std::string(file); }
// The path of a shared picture from its file name.
inline std::string share(std::string_view file) { return std::string(qox::imagesPath) + std::string(file); }

}  // namespace app
