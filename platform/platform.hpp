#pragma once

#include <functional>
#include <string_view>

#include "platform/graphics.hpp"

namespace platform {

// Everything outside the engine. Whoever hands it in owns the parts and keeps them for longer than the engine.
struct Platform {
  Extent screenPixels;
  std::function<void(std::string_view line)> console;
  Graphics& graphics;
};

}  // namespace platform
