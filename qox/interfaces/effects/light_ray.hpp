#pragma once

#include <optional>
#include <string>

#include "qox/qox.hpp"

namespace qox {

// A still beam of light: a row of spots that grow towards its tip and spread further apart. Its foot stands at
// (`x`, `y`) and it turns round it; turning it is the caller's business.
struct RayOptions {
  std::optional<Group> g_layer_father;  // The stage by default.
  int ray_light_spot = 10;              // Spots.
  std::optional<double> x, y;           // The foot; content centre.
  double rotation = 0;                  // 0 points up.
  double interval = 1;                  // Spacing factor.
  double obj_rotation = 45;             // Of every spot.
  double obj_zoom = 1;                  // Scale of the last spot.
  double startPoint = 100;              // From the foot to the first spot.
  std::optional<std::string> imgPath;   // A spot's picture; a 50 x 50 square without one.
  std::optional<Color> color;
  std::optional<double> alpha_A, alpha_B;  // With both, the spots fade from A by |A - B| / n a spot.
};

Group make_ray(RayOptions options = {});

}  // namespace qox
