#pragma once

#include <functional>
#include <string_view>

#include "platform/audio.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/network.hpp"

namespace platform {

// Everything outside the engine. Whoever hands it in owns the parts and keeps them for longer than the engine.
struct Platform {
  Extent screenPixels;
  std::function<void(std::string_view line)> console;
  Graphics& graphics;
  Audio& audio;
  Files& files;
  Network& network;
  Device& device;
};

}  // namespace platform
