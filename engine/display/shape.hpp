#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/display/group.hpp"
#include "platform/fill.hpp"

namespace engine {

// What a shape is filled with; the fill colour multiplies each of them.
using platform::CompositeFill;
using platform::CompositeMode;
using platform::Direction;
using platform::Fill;
using platform::GradientFill;
using platform::ImageFill;
using platform::SolidFill;

// A picture, rectangle, circle, polygon or line. A picture is a rectangle with an image fill.
class Shape : public Chainable<Shape> {
 public:
  using Chainable::Chainable;

  void setFill(Fill fill) const;  // Keeps the size. A picture that cannot be loaded leaves the fill as it was.
  void setFillEffect(std::string_view name) const;  // A registered custom shader; empty for none.
  std::string imagePath() const;                    // Empty without an image fill.

  double strokeWidth() const;
  Color strokeColor() const;
  void setStrokeWidth(double width) const;
  void setStrokeColor(const Color& color) const;
  Shape stroked(double width, const Color& color) const { return setStrokeWidth(width), setStrokeColor(color), *this; }

  void setCornerRadius(double radius) const;  // Of a rounded rectangle.
  // A circle, however it is stretched, then takes touches only inside its round outline, not in the corners of its
  // box; other shapes keep their box.
  void setHitInsideOutline(bool isInsideOutline) const;

  void append(Vec2 point) const;  // Extends a line, in the coordinates it was made in.
};

// Each is made at (0, 0), centre-anchored and white.

// At its natural size. A picture that cannot be loaded is reported and gives an empty handle.
Shape newImage(Group parent, std::string_view path);
Shape newRect(Group parent, double width, double height);
Shape newRoundedRect(Group parent, double width, double height, double cornerRadius);
Shape newCircle(Group parent, double radius);
Shape newPolygon(Group parent, std::vector<Vec2> outline);  // May be concave; placed by the centre of its box.

// An open line through the points, 1 wide. It stands at its first point and ignores its anchor.
Shape newLine(Group parent, std::vector<Vec2> points);

// The natural size of a picture, or nothing when it cannot be loaded. Asking reports nothing as missing.
std::optional<Vec2> imageSize(std::string_view path);

}  // namespace engine
