/*
 * Turns a target size into one uniform scale: each entry point picks a measure of the object, and
 * `scaleToMeasure` applies the scale and records the resulting box.
 */
#include "qox/globals/fun/scaling.hpp"

#include "qox/globals/fun/number_format.hpp"

namespace qox {
namespace {

void scaleToMeasure(Object object, double measure, double size) {
  if (!object || measure == 0) return;
  // A measure of 300 brought to 100 gives 0.33, so the object ends at 99; the box below is
  // computed from this rounded scale.
  const double scale = numberFormat(size / measure, "%.2f").value_or(0);
  object.setScale(scale);
  const Vec2 natural = object.size();
  object.extra<ScaledSize>() = {.sW = natural.x * scale, .sH = natural.y * scale};
}

}  // namespace

void f_objScaleToPixelSize(Object object, double pixelSize) {
  scaleToMeasure(object, object.size().length(), pixelSize);
}

void f_objScaleToWidthSize(Object object, double width) { scaleToMeasure(object, object.width(), width); }

void f_objScaleToHeightSize(Object object, double height) { scaleToMeasure(object, object.height(), height); }

}  // namespace qox
