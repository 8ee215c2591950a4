/*
 * Builds a button's two outlines, tinted copies of one silhouette, and switches between them by
 * visibility, so one shows while the other is hidden.
 */
#include "qox/interfaces/effects/button_frame.hpp"

#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects_customShader/silhouette.hpp"

namespace qox {

void ButtonFrame::fun_btnFrameVisible(bool on) const {
  img_btnFrame_h.setVisible(on);
  img_btnFrame_n.setVisible(!on);
}

ButtonFrame setBtnFrame(Group group, const std::string& frameImgName) {
  if (!group) return {};
  // Measured before any outline joins the group, so that the enlarged first one cannot affect the
  // size of the second.
  const Vec2 size = group.size();
  const auto outline = [&] {
    Shape shape;
    if (!frameImgName.empty() && imageSize(std::string(imagesPath) + frameImgName)) {
      shape = newImage(group, std::string(imagesPath) + frameImgName);
    } else {
      shape = newRect(group, size.x, size.y);
    }
    // A 200 wide rectangle becomes 212, enough to show as a rim.
    shape.setScale(1.06);
    shape.setFillEffect(kSilhouetteEffect);
    return shape;
  };
  const Shape white = outline();
  const Shape gold = outline().tinted(_GOLD_);
  gold.toBack();
  white.toBack();
  const ButtonFrame frame(white, gold);
  frame.fun_btnFrameVisible();
  return frame;
}

}  // namespace qox
