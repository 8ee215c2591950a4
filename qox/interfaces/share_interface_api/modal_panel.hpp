#pragma once

#include "qox/qox.hpp"

// A panel over everything on screen: a widget centred on the screen whose first child is a backdrop the size of the
// visible screen. The backdrop swallows every touch, so nothing behind the panel reacts while it is up. Callers may
// insert the panel into a group of their own; the panel removes itself when it is done.
namespace qox {

class ModalPanel : public Widget {
 public:
  Shape backdrop() const { return backdrop_; }

  // For a caller that keeps the panel in a group of its own outside every screen (the rest overlay): the panel then
  // goes with that group, or when it is done, and no longer with the screen that was up when it opened.
  void keepFromScreen() const { view().keepFrom(screen_); }

 protected:
  // `swallows` false is for the one panel whose dim backdrop lets touches through to what lies behind.
  explicit ModalPanel(const Color& backdropColor, bool swallows = true);

  void close() const { view().remove(); }

 private:
  Shape backdrop_;
  Group screen_;
};

}  // namespace qox
