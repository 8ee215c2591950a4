#pragma once

#include "qox/qox.hpp"

// The rule by which the app sizes its pictures and texts: a pixel size is the diagonal of an object's scaled box.
// Each function sets one uniform scale, rounded to two decimals, and leaves an object whose measure is 0 alone.
namespace qox {

// What the last scaling below gave the object's box: screens size frames and card backs around it.
struct ScaledSize {
  double sW = 0;
  double sH = 0;
};

void f_objScaleToPixelSize(Object object, double pixelSize);
void f_objScaleToWidthSize(Object object, double width);
void f_objScaleToHeightSize(Object object, double height);

inline const ScaledSize& scaledSizeOf(Object object) { return object.extra<ScaledSize>(); }

}  // namespace qox
