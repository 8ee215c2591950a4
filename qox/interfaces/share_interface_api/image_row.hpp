#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/globals/orientation.hpp"
#include "qox/qox.hpp"

namespace qox {

struct ImageRowOptions {
  std::vector<std::string> t_imgPath;
  Orientation placeType = Orientation::Horizontal;
  double intervalScale = 0.53;  // Neighbours stand apart by 0.03 of their combined size.
};

// Pictures set close together into one figure, in a group centred on them. In a row they stand on one line.
struct ImageRow : Group {
  std::vector<Shape> t_img;
};

// Nothing without a picture to show; a picture that does not load is passed over.
std::optional<ImageRow> sia_make_imgFusion(const ImageRowOptions& options);

}  // namespace qox
