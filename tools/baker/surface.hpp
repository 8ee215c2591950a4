#pragma once

#include <memory>
#include <string>

#include <cairo.h>

namespace baker {

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// Owned cairo objects. Pictures are premultiplied ARGB, as cairo keeps them.
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

inline Surface newSurface(int width, int height) {
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}
inline Context drawOn(const Surface& surface) { return Context(cairo_create(surface.get())); }

// Writes next to the file and renames it over, so a bake that stops half-way leaves no broken picture.
[[nodiscard]] bool writePng(const Surface& surface, const std::string& path);

}  // namespace baker
