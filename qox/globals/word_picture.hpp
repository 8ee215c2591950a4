#pragma once

#include <string>

#include "qox/qox.hpp"

namespace qox {

// A word's picture as the app's word catalogue makes it: on the stage at its natural size, centred on its origin, for
// the caller to insert, place and scale. Further copies are made from `imgPathName` (and tinted with `fillColor`).
struct WordPicture : Shape {
  std::string imgPathName;           // Folder and file, the placeholder's included.
  bool isNoImg = false;              // The placeholder for a word the catalogue has no picture for.
  const Color* fillColor = nullptr;  // The palette's own colour a paint blob is tinted with.
};

}  // namespace qox
