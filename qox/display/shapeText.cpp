/*
 * Builds a shape and a text in a new group on the stage and hands back all three. The circle has
 * its own path, while both rectangles go through `rectText`, which tells them apart by the corner
 * radius. Each path ends in `withText`, which finds the group again as the shape's parent.
 */
#include "qox/display/shapeText.hpp"

namespace qox {
namespace {

ShapeText withText(Shape shape, const std::string& text, Font font, double fontSize, const Color& color) {
  const Group group = shape.parent();
  return {group, shape, newText(group, text, {.size = fontSize, .font = font}).tinted(color)};
}

Group placedGroup(Vec2 at) { return newGroup(stage()).at(at); }

ShapeText rectText(Vec2 at, const TextRectShapeOptions& options, double cornerRadius) {
  const Group group = placedGroup(at);
  const double w = options.rectW;
  const double h = options.rectH;
  const Shape rect = cornerRadius > 0 ? newRoundedRect(group, w, h, cornerRadius) : newRect(group, w, h);
  rect.setFillColor(options.rectFillColor);
  // Unset, the border grows with both sides: 100 by 100 gives 200 * 0.025 = 5.
  rect.stroked(options.rectStrokeWidth.value_or((w + h) * 0.025), options.rectStrokeFill);
  return withText(rect, options.text, options.font, options.fontSize.value_or(w), options.textFillColor);
}

}  // namespace

ShapeText newTextCircle(Vec2 at, const TextCircleShapeOptions& options) {
  const double radius = options.circleRadius;
  const Shape circle = newCircle(placedGroup(at), radius)
                           .tinted(options.circleFillColor)
                           .stroked(options.circleStrokeWidth.value_or(radius * 0.1), options.circleStrokeFill);
  return withText(circle, options.text, options.font, options.fontSize.value_or(radius), options.textFillColor);
}

// The radius of 0 picks the plain rectangle, so `options.cornerRadius` has no effect here.
ShapeText newTextRect(Vec2 at, const TextRectShapeOptions& options) { return rectText(at, options, 0); }

ShapeText newTextRoundedRect(Vec2 at, const TextRectShapeOptions& options) {
  return rectText(at, options, options.cornerRadius.value_or((options.rectW + options.rectH) * 0.1));
}

}  // namespace qox
