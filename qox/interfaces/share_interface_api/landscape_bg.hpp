#pragma once

#include <string>
#include <vector>

#include "qox/globals/var.hpp"
#include "qox/qox.hpp"

// A wide background of one picture drawn in the middle and repeated, mirrored, to each side: a picture narrower than
// a wide screen still fills it, and every seam joins two mirrored edges.
namespace qox {

struct LandscapeOptions {
  std::string imgName = "bg_sorvanta.png";
  std::string imagesPath = std::string(qoxImgPath);
  double xScale = 1;
  double yScale = 1;
  int cloneLength = 1;  // Copies on each side.
};

// A group centred on its pictures: the centre one first, then left 1, right 1, left 2, right 2 and so on. The caller
// places and inserts it; a tint of the group reaches every copy.
struct LandscapeBackground : Group {
  std::vector<Shape> pictures;
  double sW = 0;  // The centre picture's scaled size.
  double sH = 0;
};

LandscapeBackground sia_make_landscapeBg(const LandscapeOptions& options = {});

// The earlier form: mirrored copies of a picture already placed in `group`, added beside it in the same group. Without
// a picture, the star sky is placed at the centre first.
void sia_make_landscapeBg_old(Group group = stage(), Shape picture = {}, int copies = 3);

struct ScrollLandscapeOptions {
  Group g_scroll;     // Receives the touch surface.
  Group g_landscape;  // Moves.
  Callback scrollTouchBegan;
  Callback scrollTouchMoved;
  Callback scrollTouchEnded;
};

// Lets a finger drag a wider-than-the-screen landscape sideways in steps of 30, never past its edges. The surface lets
// every touch on to what lies below it.
void sia_make_scrollLandscapeBg(const ScrollLandscapeOptions& options);

}  // namespace qox
