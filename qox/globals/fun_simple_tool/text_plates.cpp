#include "qox/globals/fun_simple_tool/text_plates.hpp"

#include <cmath>

#include "qox/globals/fun/fills.hpp"
#include "qox/globals/fun/scaling.hpp"

namespace qox {
namespace {

Plate anchoredPlate() { return {newAnchoredGroup(stage())}; }

// Scaled to a height, then to a width instead when the first scaling leaves it wider than `widest`.
void fitText(Text text, double height, double widest, double width) {
  f_objScaleToHeightSize(text, height);
  if (scaledSizeOf(text).sW > widest) f_objScaleToWidthSize(text, width);
}

}  // namespace

Plate fst_newTextRoundRect(const TextRoundRectOptions& options) {
  Plate plate = anchoredPlate();
  plate.obj_ = newRoundedRect(plate, options.w, options.h, options.cornerRadius)
                   .stroked(options.strokeWidth, options.strokeColor);
  f_fillShpaeGradient(plate.obj_, options.objColor, options.objColor2, options.bgColorDirection);
  plate.text_ = newText(plate, options.text, {.size = options.h, .font = options.font}).tinted(options.textColor);
  fitText(plate.text_, 0.93 * options.h, 0.96 * options.w, 0.93 * options.w);
  return plate;
}

Plate fst_newTextCircle(const TextCircleOptions& options) {
  Plate plate = anchoredPlate();
  plate.obj_ = newCircle(plate, options.radius).stroked(options.strokeWidth, options.strokeColor);
  f_fillShpaeGradient(plate.obj_, options.objColor, options.objColor2.value_or(_Y_), options.bgColorDirection);
  plate.text_ = newText(plate, options.text, {.size = options.radius, .font = options.font}).tinted(options.textColor);
  f_objScaleToPixelSize(plate.text_, 0.93 * 2 * options.radius);
  return plate;
}

Plate fst_newTextImg(const TextImgOptions& options) {
  Plate plate = anchoredPlate();
  plate.obj_ = newImage(plate, options.imgPathName);
  // Without its picture the text keeps to the square that the picture's pixel size would have filled.
  Vec2 base = Vec2{options.pixelSize, options.pixelSize} / std::sqrt(2.0);
  if (plate.obj_) {
    plate.obj_.setFillColor(options.objColor);
    plate.obj_.stroked(options.strokeWidth.value_or(0), options.strokeColor);
    f_objScaleToPixelSize(plate.obj_, options.pixelSize);
    base = {scaledSizeOf(plate.obj_).sW, scaledSizeOf(plate.obj_).sH};
  }
  plate.text_ =
      newText(plate, options.text, {.size = options.pixelSize, .font = options.font}).tinted(options.textColor);
  fitText(plate.text_, 0.72 * base.y, 0.96 * base.x, 0.72 * base.x);
  return plate;
}

}  // namespace qox
