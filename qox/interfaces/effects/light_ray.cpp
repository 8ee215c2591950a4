#include "qox/interfaces/effects/light_ray.hpp"

#include <algorithm>
#include <cmath>

#include "qox/globals/var.hpp"

namespace qox {

Group make_ray(RayOptions options) {
  const Group ray = newAnchoredGroup(options.g_layer_father.value_or(stage()));
  ray.setAnchor(0.5, 1);  // The foot is the bottom centre of the content.
  ray.setRotation(options.rotation);
  ray.setPosition(options.x.value_or(centerX), options.y.value_or(centerY));
  newCircle(ray, 1).setAlpha(0);  // The foot, which holds the anchor at the origin.

  const int n = std::max(1, options.ray_light_spot);
  std::optional<double> diameter;
  for (int i = 1; i <= n; ++i) {
    const Shape spot = options.imgPath ? newImage(ray, *options.imgPath) : newRect(ray, 50, 50);
    if (!spot) continue;  // A picture that cannot be loaded is left out.
    if (options.color) spot.setFillColor(*options.color);
    if (options.alpha_A && options.alpha_B) {
      const double step = std::abs(*options.alpha_A - *options.alpha_B) / n;
      spot.setAlpha(std::max(0.0, *options.alpha_A - i * step));
    }
    spot.setRotation(options.obj_rotation);
    if (!diameter) diameter = std::max(spot.width(), spot.height());
    const double scale = double(i) / n * options.obj_zoom;
    spot.setScale(scale);
    spot.setPosition(0, -(*diameter * scale * i * options.interval) - options.startPoint);
  }
  return ray;
}

}  // namespace qox
