#pragma once

#include "src/names.hpp"

namespace app {

// Where the album and the gallery put their i-th picture (from 1): three rows, filled column by column.
inline Vec2 albumPlace(int i) {
  const int column = (i - 1) / 3;
  const int row = (i - 1) % 3;
  return {column * 180.0, (row - 2) * 150.0};
}

inline const Color kSilhouette{0, 0, 0, 0.6};  // What is not yet owned.

// The small burst where a picture of the album or the gallery was tapped.
void fun_tapBurst(Object picture, const TouchEvent& began);

}  // namespace app
