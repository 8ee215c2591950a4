#pragma once

#include <vector>

#include "qox/qox.hpp"

// Confetti for the burst effects to throw: loose pieces on the stage, each already at the given point, which the
// effect that receives them moves, colours and removes.
namespace qox {

// Each size is multiplied by a factor drawn from `sizeRate`, 0.1 steps up to 1: 0.6, 0.7, 0.8, 0.9 or 1.
struct RibbonOptions {
  std::optional<double> x;  // 300 left of the content's centre
  std::optional<double> y;  // The content's centre
  double w = 30;
  double h = 45;
  double sizeRate = 0.6;  // From 0.1 to 1.
  int amount = 1;
};

// Rectangles whose width and height are drawn each on its own.
std::vector<Shape> fst_newManyRibbon(const RibbonOptions& options = {});

struct ShapeStarOptions {
  std::optional<double> x;  // 300 left of the content's centre
  std::optional<double> y;  // The content's centre
  int vertices = 5;
  double radius = 45;
  double radius_2 = 21;
  double sizeRate = 0.6;
  int amount = 1;
};

// Stars of one size, drawn once for the whole call.
std::vector<Shape> fst_newManyShapeStar(const ShapeStarOptions& options = {});

}  // namespace qox
