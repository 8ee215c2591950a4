#pragma once

#include <span>
#include <string_view>

// What the particle editor offers to start from, all under "particle/" among the resources.
namespace qox {

std::span<const std::string_view> particleTextureNames();  // The 35 thumbnails' images, with ".png".
std::span<const std::string_view> particlePresetNames();   // The 60 example presets, without ".json".

}  // namespace qox
