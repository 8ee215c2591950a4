#pragma once

#include <string>

#include "tools/baker/manifest.hpp"
#include "tools/baker/surface.hpp"

namespace baker {

struct Rendering {
  Surface picture;    // Null when the drawing could not be made.
  std::string error;  // Why not.
};

// Draws an SVG document at its natural size times `scale` (2 for the "@2x" file), trimmed and rimmed as asked.
Rendering render(const std::string& svg, const Size& size, const Treatment& treatment, int scale);

// The picture on white that reaches `width` beyond its edge.
Surface withRim(const Surface& picture, double width);

// The width of the white rim at 1x: thin, but still seen on a small picture.
double rimWidth(const Size& size);

}  // namespace baker
