/*
 * Places a body, an image or a plain disc, and lays beams of growing diamonds around it in a fan.
 */
#include "qox/module/module_glowBody.hpp"

#include <algorithm>

#include "qox/extensions/arc_path.hpp"
#include "qox/globals/var.hpp"

namespace qox {

GlowBody module_glowBody(GlowBodyOptions options) {
  options.x = options.x.value_or(centerX);
  options.y = options.y.value_or(centerY);
  const Vec2 center{*options.x, *options.y};

  GlowBody body{.group = newGroup(options.g_layer_father)};
  body.g_glow = newGroup(body.group).at(center);
  // Stays at its parent's origin, unlike `g_glow`, so the diamonds take the full centre in their
  // positions.
  body.g_ray = newGroup(body.group);
  body.obj_glow =
      options.imgPath_sun.empty() ? newCircle(body.g_glow, 100) : newImage(body.g_glow, options.imgPath_sun);
  body.length_radius = std::max(body.obj_glow.width(), body.obj_glow.height()) / 2;

  const double step = options.ray_radius / options.ray_light_spot;
  const double unit = 1.0 / options.ray_light_spot;
  for (int b = 1; b <= options.beam; ++b) {
    // Spreads the beams evenly about `ray_angle`: by default 150, 170, 190 and 210 degrees.
    const double angle =
        options.ray_angle + (b - options.beam / 2.0) * options.beam_interval_angle - options.beam_interval_angle / 2;
    std::vector<Shape>& diamonds = body.tt_obj_ray.emplace_back();
    for (int i = 1; i <= options.ray_light_spot; ++i) {
      const double scale = i * unit;
      // The gaps widen with the scale: by default the second diamond lies 9.6 beyond the body's
      // edge and the tenth 432.
      const double away = body.length_radius + step * scale * (i - 1) * options.ray_light_spot_interval;
      // The extra 45 degrees point a corner of the square along the beam.
      diamonds.push_back(newRect(body.g_ray, 50, 50)
                             .tinted({1, 1, 0, 0.5})
                             .rotated(angle + 45)
                             .scaled(scale)
                             .at(arc::compassPoint(center, away, angle)));
    }
  }
  body.options = std::move(options);
  return body;
}

}  // namespace qox
