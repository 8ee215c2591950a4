#pragma once

#include "platform/draw_list.hpp"
#include "platform/graphics.hpp"

namespace platform {

// The content area that a window of `pixels` shows when `content` is scaled to fit it whole and centred: the
// margins on the longer side have content coordinates of their own, negative on the left and top.
constexpr Area letterbox(Extent pixels, Extent content) {
  const double scale = pixels.width / content.width < pixels.height / content.height ? pixels.width / content.width
                                                                                     : pixels.height / content.height;
  const double marginX = (pixels.width / scale - content.width) / 2;
  const double marginY = (pixels.height / scale - content.height) / 2;
  return {-marginX, -marginY, content.width + marginX, content.height + marginY};
}

}  // namespace platform
