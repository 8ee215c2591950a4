#pragma once

#include "qox/qox.hpp"

// A panel over everything on screen: a widget centred on the screen whose first child is a backdrop the size of the
// visible screen. The backdrop swallows every touch, so nothing behind the panel reacts while it is up. Callers may
// insert the panel into a group of their own; the panel removes itself when it is done.
namespace qox {

class ModalPanel : public Widget {
 public:
  Shape backdrop() const { return backdrop_; }

 protected:
  // `swallows` false is for the one panel whose dim backdrop lets touches through to what lies behind.
  explicit ModalPanel(const Color& backdropColor, bool swallows = true);

  void close() const { view().remove(); }

 private:
  Shape backdrop_;
};

}  // namespace qox
