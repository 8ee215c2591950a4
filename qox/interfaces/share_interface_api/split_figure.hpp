#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/qox.hpp"

namespace qox {

struct SplitFigureOptions {
  std::vector<std::string> t_imgPathName;  // One picture a piece; 2 to 4 pieces.
  double radius = 200;
  bool isCircle = false;  // A disc in halves, thirds or quarters; otherwise a square of side twice the radius.
  bool isSave = false;    // Also saved, a moment later, as "group_g_shape.png" in the documents folder.
};

// A disc or a square cut into pieces that meet at the centre, each filled with its own picture.
struct SplitFigure : Group {
  std::vector<Shape> pieces;  // obj_1 to obj_4.
};

// Nothing without pictures.
std::optional<SplitFigure> sia_fillMergeShapeImg(const SplitFigureOptions& options);

}  // namespace qox
