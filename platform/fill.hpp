#pragma once

#include <string>
#include <variant>

#include "platform/color.hpp"

namespace platform {

enum class Direction { Up, Down, Left, Right };

// What a shape is filled with. The fill colour multiplies each of them.
struct SolidFill {};

struct ImageFill {
  std::string path;  // Among the resources.
};

struct GradientFill {
  Color from;
  Color to;
  Direction direction = Direction::Down;  // The way it runs, from the first colour to the second.
};

enum class CompositeMode { Add, Multiply, Subtract };

// Two pictures laid over each other: the second's colour is added to, multiplies or is taken from the first's, as
// much as the second is opaque. The first decides what is covered.
struct CompositeFill {
  std::string first;
  std::string second;
  CompositeMode mode = CompositeMode::Subtract;
};

using Fill = std::variant<SolidFill, ImageFill, GradientFill, CompositeFill>;

}  // namespace platform
