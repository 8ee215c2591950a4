#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/qox.hpp"

namespace qox {

// Angles are compass degrees: 0 up, clockwise.
struct GlowBodyOptions {
  Group g_layer_father = stage();
  std::string imgPath_sun;     // Empty: a white disc of radius 100.
  std::optional<double> x, y;  // Of the body, where the beams start; by default `centerX`, `centerY`.
  double ray_radius = 600;     // The length scale of a beam.
  int ray_light_spot = 10;     // Diamonds a beam.
  double ray_angle = 180;      // The middle of the fan.
  double ray_light_spot_interval = 0.8;
  int beam = 4;
  double beam_interval_angle = 20;
};

// A still picture: it starts nothing. The handles go stale with the group.
struct GlowBody {
  Group group;  // In `g_layer_father`: `g_glow` and then `g_ray`.
  Group g_glow;
  Shape obj_glow;
  double length_radius = 0;  // Half the body's larger side.
  Group g_ray;
  std::vector<std::vector<Shape>> tt_obj_ray;  // A beam's diamonds each, from the body outwards.
  GlowBodyOptions options;                     // As resolved.
};

// A glowing body with a fan of beams, each a row of growing, half-clear yellow diamonds moving away from it.
GlowBody module_glowBody(GlowBodyOptions options = {});

}  // namespace qox
