#pragma once

#include <string_view>

#include "platform/graphics.hpp"

namespace qox {

// A sheen that sweeps over a picture as time passes: the band brightens what is opaque and darkens it where the wave
// runs negative, and leaves what is transparent alone. Any shape takes it with `setFillEffect(kShinyEffect)`.
inline constexpr std::string_view kShinyEffect = "shiny";

// Registers the effect with the renderer and gives its description.
platform::FillEffect fillEffect_shiny();

// The library's custom fills, registered once at start-up when they are switched on.
void registerCustomShaderEffects();

}  // namespace qox
