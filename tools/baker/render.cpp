/*
 * Draws SVG text onto a cairo surface through librsvg. render parses the text, finds the
 * document's extent, narrows it to the ink when trimming, lays that box out in points and then
 * draws it at the requested pixel scale, with the white rim added last. Parsing, sizing and
 * drawing failures come back as text in the result.
 */
#include "tools/baker/render.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <librsvg/rsvg.h>

namespace baker {
namespace {

// The handle is a GObject, released by dropping its reference. unique_ptr does not call this for
// null.
struct HandleRelease {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleRelease>;

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

// Where the picture lands: its canvas in pixels and the map from document units onto it.
struct Layout {
  // Counted before render multiplies by its own scale: 64 here becomes 128 pixels at scale 2. A
  // document x lands at x * scale + left.
  int width = 0, height = 0;
  double scale = 1, left = 0, top = 0;
};

// Takes over the error and frees it, so the caller must not touch it afterwards. Null is accepted.
std::string takeMessage(GError* error) {
  std::string message = error ? error->message : "unknown failure";
  if (error) g_error_free(error);
  return message;
}

// The document is fitted into the given box, measured in the context's current units: pixels for
// inkBox, document units for render. `error` is written only on failure.
bool drawDocument(RsvgHandle* handle, cairo_t* context, const Box& document, std::string& error) {
  RsvgRectangle viewport{document.x, document.y, document.width, document.height};
  GError* failure = nullptr;
  if (rsvg_handle_render_document(handle, context, &viewport, &failure)) return true;
  error = takeMessage(failure);
  return false;
}

// The document's own extent, from width and height or else from the viewBox.
bool documentBox(RsvgHandle* handle, Box& box) {
  // Fails when the size cannot be turned into pixels, as with percentages; the viewBox is then
  // tried. A size of zero is refused without that second try.
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &box.width, &box.height)) return box.width > 0 && box.height > 0;
  gboolean hasWidth, hasHeight, hasViewBox;
  RsvgLength width, height;
  RsvgRectangle viewBox;
  rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
  if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) return false;
  // The viewBox's origin is left out on purpose of the box: x and y stay 0, since rendering puts
  // the viewBox's corner at the corner of the viewport.
  box.width = viewBox.width;
  box.height = viewBox.height;
  return true;
}

// What is drawn, in document units: found by drawing at a fine scale and looking at the alpha.
bool inkBox(RsvgHandle* handle, const Box& document, Box& ink, std::string& error) {
  // Makes the longer side 1024 pixels: a 128 by 64 document gets a probe of 8 and a surface of
  // 1024 by 512.
  const double probe = 1024 / std::max(document.width, document.height);
  int width = static_cast<int>(std::ceil(document.width * probe));
  int height = static_cast<int>(std::ceil(document.height * probe));
  Surface surface = newSurface(width, height);
  {
    Context context = drawOn(surface);
    if (!drawDocument(handle, context.get(), {0, 0, width * 1.0, height * 1.0}, error)) return false;
  }
  // Drawing must reach memory before the pixels are read directly.
  cairo_surface_flush(surface.get());
  const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  // The strongest alpha of each column and row; at an edge it tells how much of the outermost pixel is covered.
  std::vector<int> columns(width), rows(height);
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by the stride in bytes, which may be more than the width times four. Alpha
    // is the top byte of each 32-bit word, as in cairo's ARGB32, so newSurface has to supply that
    // format.
    const auto* row = reinterpret_cast<const uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      int alpha = static_cast<int>(row[x] >> 24);
      columns[x] = std::max(columns[x], alpha);
      rows[y] = std::max(rows[y], alpha);
    }
  }
  auto drawn = [](int alpha) { return alpha > 0; };
  auto left = std::find_if(columns.begin(), columns.end(), drawn);
  if (left == columns.end()) {
    error = "draws nothing";
    return false;
  }
  auto right = std::find_if(columns.rbegin(), columns.rend(), drawn);
  auto top = std::find_if(rows.begin(), rows.end(), drawn);
  auto bottom = std::find_if(rows.rbegin(), rows.rend(), drawn);
  // A partly covered edge pixel counts for its share. If column 10 is the first with ink and its
  // strongest alpha is 51, a fifth of 255, the ink starts at 10.8; with 255 it starts at 10.
  double x0 = (left - columns.begin()) + 1 - *left / 255.0;
  double x1 = (columns.rend() - right - 1) + *right / 255.0;
  double y0 = (top - rows.begin()) + 1 - *top / 255.0;
  double y1 = (rows.rend() - bottom - 1) + *bottom / 255.0;
  ink = {x0 / probe, y0 / probe, (x1 - x0) / probe, (y1 - y0) / probe};
  return true;
}

// The margin lies inside the asked size, on every side. Content of 200 by 100 at Longest 64 with
// margin 2 gets scale 60 / 200 = 0.3 and a canvas of 64 by 34. The content must have a width and
// height above zero.
Layout layOut(const Box& content, const Size& size, double margin) {
  auto fitted = [&](double scale) {
    return Layout{.width = static_cast<int>(std::lround(content.width * scale + 2 * margin)),
                  .height = static_cast<int>(std::lround(content.height * scale + 2 * margin)),
                  .scale = scale};
  };
  Layout layout;
  switch (size.rule) {
    case Size::Rule::Longest:
      layout = fitted((size.width - 2 * margin) / std::max(content.width, content.height));
      break;
    case Size::Rule::Width: layout = fitted((size.width - 2 * margin) / content.width); break;
    case Size::Rule::Height: layout = fitted((size.height - 2 * margin) / content.height); break;
    case Size::Rule::Canvas:
      // The smaller ratio makes both sides fit: 100 by 100 in a 128x96 canvas without margin
      // scales by 0.96, leaving 16 free at left and right.
      layout = fitted(std::min((size.width - 2 * margin) / content.width, (size.height - 2 * margin) / content.height));
      layout.width = size.width;
      layout.height = size.height;
      break;
  }
  // A thin picture can round to nothing: 1000 by 5 at Longest 64 is 0.32 high, which becomes 0 and
  // is raised to 1.
  layout.width = std::max(layout.width, 1);
  layout.height = std::max(layout.height, 1);
  // Centres the content and takes off its own offset, so that trimmed ink starting away from the
  // document's corner still lands in the middle.
  layout.left = (layout.width - content.width * layout.scale) / 2 - content.x * layout.scale;
  layout.top = (layout.height - content.height * layout.scale) / 2 - content.y * layout.scale;
  return layout;
}

}  // namespace

// Lays white under the picture wherever it lies within `width` of it: the picture as a mask, moved around two
// circles, the inner one closing the gaps the outer leaves beside thin strokes.
Surface withRim(const Surface& picture, double width) {
  int w = cairo_image_surface_get_width(picture.get());
  int h = cairo_image_surface_get_height(picture.get());
  // The surface does not grow, so the picture needs a free margin of `width` pixels or the rim is
  // cut at the edge.
  Surface rimmed = newSurface(w, h);
  Context context = drawOn(rimmed);
  cairo_set_source_rgb(context.get(), 1, 1, 1);
  constexpr int kSteps = 24;
  for (double radius : {width, width / 2}) {
    for (int step = 0; step < kSteps; ++step) {
      double angle = 2 * std::numbers::pi * step / kSteps;
      cairo_mask_surface(context.get(), picture.get(), radius * std::cos(angle), radius * std::sin(angle));
    }
  }
  // Painted last and unmoved, so that the picture covers the white beneath it.
  cairo_set_source_surface(context.get(), picture.get(), 0, 0);
  cairo_paint(context.get());
  return rimmed;
}

// In points. 256 gives 4, while 96 gives 1.5 and is raised to 2. Taking the larger side also copes
// with rules that leave one side 0.
double rimWidth(const Size& size) { return std::max(2.0, std::max(size.width, size.height) / 64.0); }

Rendering render(const std::string& svg, const Size& size, const Treatment& treatment, int scale) {
  GError* failure = nullptr;
  Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
  if (!handle) return {.error = "not a readable SVG: " + takeMessage(failure)};
  Box document;
  if (!documentBox(handle.get(), document))
    return {.error = "the SVG has no size (give width and height or a viewBox)"};
  Box content = document;
  std::string error;
  if (treatment.trim && !inkBox(handle.get(), document, content, error)) return {.error = error};

  const double margin = treatment.rim ? rimWidth(size) : 0;
  Layout layout = layOut(content, size, margin);
  Surface picture = newSurface(layout.width * scale, layout.height * scale);
  {
    Context context = drawOn(picture);
    // cairo applies the last call to the coordinates first: layout scale, then shift, then pixels.
    // With layout scale 0.3, left 2 and scale 2, x = 100 becomes 30, 32 and then 64.
    cairo_scale(context.get(), scale, scale);
    cairo_translate(context.get(), layout.left, layout.top);
    cairo_scale(context.get(), layout.scale, layout.scale);
    // The viewport is the whole document even when trimming; the layout pushes the empty margins
    // off the canvas.
    if (!drawDocument(handle.get(), context.get(), document, error)) return {.error = error};
  }
  // The margin is in points and withRim works in pixels, so the scale keeps the rim equally thick
  // in proportion at 2x.
  if (treatment.rim) picture = withRim(picture, margin * scale);
  cairo_surface_flush(picture.get());
  return {.picture = std::move(picture)};
}

}  // namespace baker
