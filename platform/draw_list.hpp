#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/color.hpp"
#include "platform/fill.hpp"
#include "platform/text_style.hpp"

namespace platform {

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

// An axis-aligned box in content units.
struct Area {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

enum class ItemKind : std::uint8_t { Rect, RoundedRect, Circle, Polygon, Line, Text, Particles };

// One particle, in the coordinates of its item.
struct ParticleQuad {
  double x = 0, y = 0;
  double size = 0;      // Side of its square.
  double rotation = 0;  // Display degrees.
  Color color;          // Alpha included: the item's own colour does not apply to particles.
};

// One thing to draw. Everything it points to belongs to the display tree and lasts until the tree next changes, so a
// draw list is drawn at once and not kept.
struct DrawItem {
  ItemKind kind = ItemKind::Rect;
  Affine toContent;  // From the item's own coordinates, in which its box lies centred on the origin.
  double width = 0, height = 0;

  double cornerRadius = 0;         // RoundedRect; clamp it to half the shorter side.
  std::span<const double> points;  // Polygon outline, or the way of a Line from its origin: x0, y0, x1, y1, ...

  const Fill* fill = nullptr;  // Null draws a solid colour.
  Color color;                 // Multiplies the fill; its alpha holds the object's alpha and its ancestors'.
  std::string_view effect;     // A registered custom fill effect, or empty.

  double strokeWidth = 0;  // Centred on the outline; a Line's width.
  Color strokeColor;       // The outline's colour and a Line's, alpha included as in `color`.

  std::string_view text;  // Text, laid out in a box of `width` by `height`.
  const TextStyle* textStyle = nullptr;

  std::span<const ParticleQuad> particles;  // Particles.
  std::string_view particleTexture;
  int blendSource = 770, blendDestination = 771;  // OpenGL's factor codes, as for colours that are not premultiplied.

  int clip = -1;  // Index into `DrawList::clips`; -1 is unclipped.

  // The renderer may keep what it derived from the item (an outline, laid-out letters) here, for as long as the
  // revision stays the same.
  std::shared_ptr<void>* cache = nullptr;
  std::uint64_t revision = 0;
};

struct DrawList {
  Area screen;  // The content-unit area that fills the whole window, letterbox margins included.
  Color background{0, 0, 0, 1};
  double seconds = 0;           // The running time that custom effects read.
  std::vector<Area> clips;      // Already intersected with every enclosing clip.
  std::vector<DrawItem> items;  // Bottom first.
};

}  // namespace platform
