#pragma once

#include <optional>
#include <string>

#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

// A text centred on a circle, a rectangle or a rounded rectangle, in a group on the stage.
namespace qox {

struct ShapeText : Group {
  Shape objShape_;  // The circle, rectangle or rounded rectangle.
  Text objText_;
};

struct TextCircleShapeOptions {
  double circleRadius = 100;
  Color circleFillColor = _DARKERGREY_;
  Color circleStrokeFill = _S_;
  std::optional<double> circleStrokeWidth;  // A tenth of the radius.
  std::string text = "H";
  Font font = Font::Regular;
  std::optional<double> fontSize;  // The radius.
  Color textFillColor = _W_;
};

struct TextRectShapeOptions {
  double rectW = 100;
  double rectH = 100;
  std::optional<double> cornerRadius;  // (`rectW` + `rectH`) times 0.1; of the rounded rectangle only.
  Color rectFillColor = _DARKERGREY_;
  Color rectStrokeFill = _S_;
  std::optional<double> rectStrokeWidth;  // (`rectW` + `rectH`) times 0.025.
  std::string text = "H";
  Font font = Font::Regular;
  std::optional<double> fontSize;  // `rectW`.
  Color textFillColor = _W_;
};

ShapeText newTextCircle(Vec2 at = {centerX, centerY}, const TextCircleShapeOptions& options = {});
ShapeText newTextRect(Vec2 at = {centerX, centerY}, const TextRectShapeOptions& options = {});
ShapeText newTextRoundedRect(Vec2 at = {centerX, centerY}, const TextRectShapeOptions& options = {});

}  // namespace qox
