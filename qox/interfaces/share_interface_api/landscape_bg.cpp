/*
 * Widens a background by setting mirrored copies of one picture to its left and right, and lets a
 * finger scroll such a landscape sideways. The first function builds a new group and reports the
 * drawn size of one picture, the second adds copies around a picture already placed, and the third
 * moves a finished landscape within the limits its width allows.
 */
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "qox/globals/fun/print.hpp"

namespace qox {

LandscapeBackground sia_make_landscapeBg(const LandscapeOptions& options) {
  LandscapeBackground landscape{{newAnchoredGroup(stage())}, {}, 0, 0};
  const std::string path = options.imagesPath + options.imgName;
  const Shape centre = newImage(landscape, path).scaled(options.xScale, options.yScale);
  landscape.pictures.push_back(centre);
  // The drawn size, which is also the step between copies: a picture 1000 wide at scale 0.5 gives
  // 500.
  landscape.sW = centre.width() * options.xScale;
  landscape.sH = centre.height() * options.yScale;
  // A cloneLength of 2 gives five pictures, stored in the order 0, -1, 1, -2, 2.
  for (int i = 1; i <= options.cloneLength; ++i) {
    for (const int offset : {-i, i}) {
      // Odd copies mirror their neighbours, so each seam meets its own mirror image.
      const double xScale = offset % 2 == 0 ? options.xScale : -options.xScale;
      landscape.pictures.push_back(
          newImage(landscape, path).scaled(xScale, options.yScale).at(offset * landscape.sW, 0));
    }
  }
  return landscape;
}

void sia_make_landscapeBg_old(Group group, Shape picture, int copies) {
  if (!picture) picture = newImage(group, std::string(qoxImgPath) + "bg_star_sky.png").at(centerX, centerY).scaled(0.4);
  const std::string path = picture.imagePath();
  // A mirrored picture has a negative scale; the distance between copies must stay positive all
  // the same.
  const double width = picture.width() * std::abs(picture.xScale());
  for (int i = 1; i <= copies; ++i) {
    for (const int offset : {-i, i}) {
      newImage(group, path)
          .scaled(offset % 2 == 0 ? picture.xScale() : -picture.xScale(), picture.yScale())
          .at(picture.x() + offset * width, picture.y());
    }
  }
}

void sia_make_scrollLandscapeBg(const ScrollLandscapeOptions& options) {
  if (!options.g_scroll || !options.g_landscape) {
    f_print("g_scroll or g_landscape is nil!!! ");
    return;
  }
  const Shape surface = newRect(options.g_scroll, actualW, actualH).at(centerX, centerY).faded(0.01);
  // Half of what sticks out beyond the screen: a landscape 2000 wide on a screen of 1200 may move
  // 400 either way. At 0 or less there is nothing to scroll, and the handler skips moves.
  const double limit = (options.g_landscape.width() - actualW) / 2;
  // Holds the finger's last x between calls of the handler, and is emptied when a new touch
  // begins.
  auto reference = std::make_shared<std::optional<double>>();
  surface.onTouch([options, limit, reference](const TouchEvent& touch) {
    if (touch.began()) {
      reference->reset();
      if (options.scrollTouchBegan) options.scrollTouchBegan();
    } else if (touch.moved() && limit > 0 && std::abs(touch.position.x - touch.start.x) >= 30) {
      // Fixed steps, whatever distance the finger covered since the last move.
      const double from = reference->value_or(touch.start.x);
      // The direction comes from the last counted move, or from the start of the touch at first.
      // From 100 to 150 the step is 30; back to 140 it is -30, though the finger is still right of
      // its start.
      const double step = touch.position.x > from ? 30 : touch.position.x < from ? -30 : 0;
      *reference = touch.position.x;
      options.g_landscape.setX(std::clamp(options.g_landscape.x() + step, centerX - limit, centerX + limit));
      if (options.scrollTouchMoved) options.scrollTouchMoved();
    } else if (touch.ended()) {
      if (options.scrollTouchEnded) options.scrollTouchEnded();
    }
    // Passed on, so the touch can still reach what else listens for it.
    return kPassOn;
  });
}

}  // namespace qox
