#include "qox/interfaces/share_interface_api/modal_panel.hpp"

#include "engine/scene/scene.hpp"
#include "qox/globals/var.hpp"

namespace qox {

// A panel lies on the stage, over everything, but belongs to the screen that opened it: it goes with that screen
// and never stays over the next one.
ModalPanel::ModalPanel(const Color& backdropColor, bool swallows) {
  if (const Group scene = scenes::currentView(); scene != stage()) {
    screen_ = scene;
    view().removeWith(scene);
  }
  view().setPosition(centerX, centerY);
  backdrop_ = newRect(view(), actualW, actualH).tinted(backdropColor);
  if (swallows) {
    backdrop_.swallowTouches();
  } else {
    backdrop_.setTouchable(false);
  }
}

}  // namespace qox
