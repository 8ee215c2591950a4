/*
 * Joins several pictures into one figure by placing each next to the last one that loaded, side by
 * side or one below the other.
 */
#include "qox/interfaces/share_interface_api/image_row.hpp"

namespace qox {

std::optional<ImageRow> sia_make_imgFusion(const ImageRowOptions& options) {
  if (options.t_imgPath.empty()) return std::nullopt;
  ImageRow row{{newAnchoredGroup(stage())}, {}};
  const bool isRow = options.placeType == Orientation::Horizontal;
  for (const std::string& path : options.t_imgPath) {
    // A picture without a size is skipped before anything is made for it, so it leaves no gap.
    if (!imageSize(path)) continue;
    const Shape picture = newImage(row, path);
    if (isRow) picture.setAnchor(0.5, 1);
    if (!row.t_img.empty()) {
      const Shape& previous = row.t_img.back();
      if (isRow) {
        // Widths 100 and 60 put the centres 84.8 apart, 4.8 more than touching.
        picture.setX(previous.x() + (previous.width() + picture.width()) * options.intervalScale);
      } else {
        picture.setY(previous.y() + (previous.height() + picture.height()) * options.intervalScale);
      }
    }
    row.t_img.push_back(picture);
  }
  if (row.t_img.empty()) {
    // The group is already on the stage and would stay there empty.
    row.remove();
    return std::nullopt;
  }
  return row;
}

}  // namespace qox
