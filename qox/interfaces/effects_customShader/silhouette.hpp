#pragma once

#include <string_view>

#include "platform/graphics.hpp"

namespace qox {

// A flat bright silhouette of a picture, in its tint: the outline behind a lit button.
inline constexpr std::string_view kSilhouetteEffect = "silhouette";

platform::FillEffect fillEffect_silhouette();

}  // namespace qox
