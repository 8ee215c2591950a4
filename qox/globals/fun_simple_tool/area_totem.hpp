#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/qox.hpp"

namespace qox {

// Sizes are pixel sizes, the diagonal of a picture's scaled box.
struct AreaTotemOptions {
  double x = 0, y = 0;                            // Of the group, on which the pictures' box is centred.
  std::optional<double> w, h;                     // The area; by default the whole visible screen.
  double pointGapPixelSize = 192;                 // Two pictures' centres are further apart than this.
  std::optional<int> minPixelSize, maxPixelSize;  // By default half and one and a half times the gap.
  int minRotation = -75, maxRotation = 75;
  Color _color_ = Color::grey(0.9);
  std::vector<std::string> t_imgPathName;  // Empty: the library's gifts, leaves, stars, snowflakes and ribbons.
};

// Decor scattered on a jittered grid over the area: 9 columns by 6 rows when wide, 6 by 9 when not. A new group on
// the stage, for the caller to insert; an area too small for a grid step is left empty.
Group fst_areaTotem(const AreaTotemOptions& options = {});

}  // namespace qox
