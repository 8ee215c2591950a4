#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "qox/qox.hpp"

namespace qox {

// The sixteen shapes that the lessons on shapes name.
std::span<const std::string_view> shapeNames();

struct NamedShapeOptions {
  std::optional<std::string> shapeName;  // One of `shapeNames()`; one at random without it.
  double w = 180;
  double h = 180;
  std::optional<double> pixelSize;   // The whole shape's diagonal.
  std::optional<double> angle;       // Of the triangle's apex.
  std::optional<double> startAngle;  // Of the sector, both or neither.
  std::optional<double> endAngle;
};

// One white shape in a group centred on it; an empty group for a name it does not know.
struct NamedShape : Group {
  std::string shapeName;
  Shape shape;  // The drawn shape, for a caller to fill and outline; empty for a name it does not know.
};

NamedShape sia_make_shpaes(const NamedShapeOptions& options = {});

}  // namespace qox
