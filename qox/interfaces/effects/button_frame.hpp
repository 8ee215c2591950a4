#pragma once

#include <string>

#include "qox/qox.hpp"

namespace qox {

// A two-state outline behind a button: white at rest, gold while the button is lit. It is the silhouette of the
// button's picture, `frameImgName` in the shared image folder, or a rectangle of the button's size without one.
class ButtonFrame {
 public:
  ButtonFrame() = default;
  ButtonFrame(Object white, Object gold) : img_btnFrame_n(white), img_btnFrame_h(gold) {}

  void fun_btnFrameVisible(bool on = false) const;

  Object img_btnFrame_n;
  Object img_btnFrame_h;
};

// Puts both outlines at the back of the group, the white one showing. A stale group gets nothing.
ButtonFrame setBtnFrame(Group group, const std::string& frameImgName = {});

}  // namespace qox
