#include "qox/interfaces/share_interface_api/modal_panel.hpp"

#include "qox/globals/var.hpp"

namespace qox {

ModalPanel::ModalPanel(const Color& backdropColor, bool swallows) {
  view().setPosition(centerX, centerY);
  backdrop_ = newRect(view(), actualW, actualH).tinted(backdropColor);
  if (swallows) {
    backdrop_.swallowTouches();
  } else {
    backdrop_.setTouchable(false);
  }
}

}  // namespace qox
