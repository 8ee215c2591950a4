#pragma once

#include "qox/qox.hpp"

namespace qox {

// A composite made in one call: a base with a text or a second picture on it, in a group that anchors its children
// as one block. It is the group itself, so it is inserted and placed as one; the parts stay reachable for a screen
// that later changes the text, the stroke or where the second picture lies. A part that could not be made is empty.
struct Plate : Group {
  Shape obj_;   // The base shape or picture.
  Shape obj_2;  // The second picture, on top of the base.
  Text text_;   // The text, on top of the base.
};

}  // namespace qox
