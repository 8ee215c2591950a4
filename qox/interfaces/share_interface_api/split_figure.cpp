#include "qox/interfaces/share_interface_api/split_figure.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/display/capture.hpp"
#include "qox/globals/fun/vectors.hpp"
#include "qox/globals/var_palette.hpp"

namespace qox {
namespace {

using Outline = std::vector<Vec2>;

const std::array<Color, 4> kColors = {_R_, _G_, _B_, _W_};

// A pie slice about the centre, from `from` to `to` in compass degrees.
Outline slice(double radius, double from, double to) {
  Outline outline{{0, 0}};
  const int steps = std::max(8, static_cast<int>((to - from) / 4));
  for (int i = 0; i <= steps; ++i) outline.push_back(f_angle2Vec(from + (to - from) * i / steps) * radius);
  return outline;
}

std::vector<Outline> discPieces(int count, double r) {
  if (count == 2) return {slice(r, -90, 90), slice(r, 90, 270)};
  if (count == 3) return {slice(r, 0, 120), slice(r, 120, 240), slice(r, 240, 360)};
  return {slice(r, 0, 90), slice(r, 90, 180), slice(r, 180, 270), slice(r, 270, 360)};
}

std::vector<Outline> squarePieces(int count, double r) {
  if (count == 2) return {{{-r, -r}, {r, -r}, {r, 0}, {-r, 0}}, {{-r, 0}, {r, 0}, {r, r}, {-r, r}}};
  if (count == 3) {
    // Cuts from the centre to the top edge's middle and to both side edges half a radius below the centre.
    return {{{0, 0}, {0, -r}, {-r, -r}, {-r, r / 2}},
            {{0, 0}, {r, r / 2}, {r, -r}, {0, -r}},
            {{0, 0}, {-r, r / 2}, {-r, r}, {r, r}, {r, r / 2}}};
  }
  return {{{-r, -r}, {0, -r}, {0, 0}, {-r, 0}},
          {{0, -r}, {r, -r}, {r, 0}, {0, 0}},
          {{-r, 0}, {0, 0}, {0, r}, {-r, r}},
          {{0, 0}, {r, 0}, {r, r}, {0, r}}};
}

// A polygon is placed by the centre of its box, so it goes where that centre lies in the figure.
Shape placed(Group parent, const Outline& outline) {
  Vec2 low = outline.front(), high = outline.front();
  for (const Vec2 point : outline) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return newPolygon(parent, outline).at((low.x + high.x) / 2, (low.y + high.y) / 2);
}

}  // namespace

std::optional<SplitFigure> sia_fillMergeShapeImg(const SplitFigureOptions& options) {
  if (options.t_imgPathName.empty()) return std::nullopt;
  const int count = std::clamp(static_cast<int>(options.t_imgPathName.size()), 2, 4);
  SplitFigure figure{{newGroup(stage())}, {}};
  const auto outlines = options.isCircle ? discPieces(count, options.radius) : squarePieces(count, options.radius);
  for (int i = 0; i < count; ++i) {
    // Each piece shows its colour until its picture fills it; a piece beyond the pictures keeps the colour.
    const Shape piece =
        placed(figure, outlines[static_cast<std::size_t>(i)]).tinted(kColors[static_cast<std::size_t>(i)]);
    if (i < static_cast<int>(options.t_imgPathName.size())) {
      piece.setFill(ImageFill{options.t_imgPathName[static_cast<std::size_t>(i)]});
    }
    figure.pieces.push_back(piece);
  }
  // A developer's picture of the figure, which the figure does without.
  if (options.isSave) figure.after(100ms, [figure] { (void)saveGroup(figure, "group_g_shape.png"); });
  return figure;
}

}  // namespace qox
