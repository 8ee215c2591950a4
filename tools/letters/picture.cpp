/*
 * Draws a character in two passes over the same paths: the full pen first, then a narrower one
 * that paints the body or clears the inside. One source unit is one pixel.
 */
#include "tools/letters/picture.hpp"

namespace letters {
namespace {

void tracePaths(cairo_t* context, const Character& character) {
  cairo_new_path(context);
  for (const Path& path : character.strokes) {
    // Needs at least one point. The loop repeats it as a line, which lets the round cap draw a
    // one-point stroke as a dot.
    cairo_move_to(context, path.front().x, path.front().y);
    for (const Point& p : path) cairo_line_to(context, p.x, p.y);
  }
}

void strokeWith(cairo_t* context, const Character& character, double width, double dx, double dy) {
  cairo_save(context);
  cairo_translate(context, dx, dy);
  tracePaths(context, character);
  // The path keeps its shift, as cairo transforms points when they are added. The width must
  // follow the restore, which would undo it.
  cairo_restore(context);
  cairo_set_line_width(context, width);
  cairo_stroke(context);
}

}  // namespace

baker::Surface drawCharacter(const Character& character, const Frame& frame, double pen, Look look) {
  baker::Surface surface = baker::newSurface(frame.width, frame.height);
  baker::Context context = baker::drawOn(surface);
  cairo_t* c = context.get();
  cairo_translate(c, -frame.left, -frame.top);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
  if (look == Look::Solid) {
    // The shade is the whole ink; the white body lies inside it, nudged up and left, so the ink's edge stays put.
    const double body = pen * 0.74, nudge = (pen - body) / 2 * 0.45;
    cairo_set_source_rgb(c, 0xdf / 255.0, 0xe6 / 255.0, 0xee / 255.0);  // cloud-shade
    strokeWith(c, character, pen, 0, 0);
    cairo_set_source_rgb(c, 1, 1, 1);
    // A pen of 100 leaves 7.15 of shade on the left and 18.85 on the right.
    strokeWith(c, character, body, -nudge, -nudge);
  } else {
    const double rim = pen * 0.11;
    cairo_set_source_rgb(c, 1, 1, 1);
    strokeWith(c, character, pen, 0, 0);
    // Clearing all strokes together opens their crossings too.
    cairo_set_operator(c, CAIRO_OPERATOR_CLEAR);
    strokeWith(c, character, pen - 2 * rim, 0, 0);
  }
  cairo_surface_flush(surface.get());
  return surface;
}

}  // namespace letters
