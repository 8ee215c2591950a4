#include "qox/globals/fun_simple_tool/picture_plates.hpp"

#include <algorithm>

#include "qox/globals/fun/scaling.hpp"

namespace qox {
namespace {

Shape sizedImage(Group parent, const std::string& path, double pixelSize) {
  const Shape image = newImage(parent, path);
  f_objScaleToPixelSize(image, pixelSize);
  return image;
}

}  // namespace

Plate fst_newImgRoundedRect(const ImgRoundedRectOptions& options) {
  Plate plate{newAnchoredGroup(stage())};
  plate.obj_ = newRoundedRect(plate, options.w, options.h, options.cornerRadius)
                   .tinted(options.objColor)
                   .stroked(options.strokeWidth, options.strokeColor);
  plate.obj_2 = sizedImage(plate, options.imgPathName, std::min(options.w, options.h));
  return plate;
}

Plate fst_newImgCircle(const ImgCircleOptions& options) {
  Plate plate{newAnchoredGroup(stage())};
  plate.obj_ =
      newCircle(plate, options.radius).tinted(options.objColor).stroked(options.strokeWidth, options.strokeColor);
  plate.obj_2 = sizedImage(plate, options.imgPathName, 2 * options.radius);
  return plate;
}

Plate fst_newImgImg(const ImgImgOptions& options) {
  Plate plate{newAnchoredGroup(stage())};
  plate.obj_ = sizedImage(plate, options.imgPathName, options.pixelSize);
  plate.obj_2 = sizedImage(plate, options.imgPathName_2, options.pixelSize_2.value_or(0.6 * options.pixelSize));
  return plate;
}

}  // namespace qox
