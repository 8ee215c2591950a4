/*
 * Builds the button's group on the stage with the icon added after the face.
 */
#include "qox/interfaces/share_interface_api/back_button.hpp"

namespace qox {

BackButton newBackButtonFace(const BackButtonOptions& options) {
  // The braces fill the Group base first; both shapes stay empty until the group exists to hold
  // them.
  BackButton button{{newGroup(stage())}, {}, {}};
  button.bg_ = newImage(button, options.bg_img).scaled(options.bg_xScale, options.bg_yScale);
  button.img_ = newImage(button, options.img);
  button.setPosition(options.x.value_or(screenLeft + 99), options.y.value_or(screenTop + 66));
  return button;
}

BackButton sia_make_btn_back(const BackButtonOptions& options) { return newBackButtonFace(options); }

}  // namespace qox
