#pragma once

#include <functional>
#include <optional>
#include <string>

#include "qox/globals/var.hpp"
#include "qox/qox.hpp"

// The one back button of a screen that can be left. The screen publishes it in `gCurrentBackBtn` as it builds it
// (the hub each time it has appeared) and empties that as it starts to hide; the back key presses what is published.
namespace qox {

using TouchCallback = std::function<void(const TouchEvent&)>;

struct BackButtonOptions {
  std::string bg_img = std::string(qoxImgPath) + "btn_26.png";
  std::string img = std::string(qoxImgPath) + "btn_back_3.png";
  double bg_xScale = 0.5;
  double bg_yScale = 0.5;
  std::optional<double> x;  // Near the visible screen's top-left corner without them.
  std::optional<double> y;
  // The slide kind only.
  Tag tag;                       // Of the button's glides; the button's own without one.
  TouchCallback fun_touchBegan;  // A press has started.
  TouchCallback fun_exe;         // The button has reached the target: go back.
};

// A button face and its icon, centred on the group's origin.
struct BackButton : Group {
  Shape bg_;
  Shape img_;
};

// A plain button: the screen adds its one touch listener and acts when a tap ends.
BackButton sia_make_btn_back(const BackButtonOptions& options = {});

// A slide-to-confirm button: it must be dragged sideways onto a target in the middle before `fun_exe` runs, so a
// stray tap never leaves a screen. Its own listener is its first.
BackButton sia_make_btn_back_2(const BackButtonOptions& options = {});

// Shared by both: the face and the icon at the given place.
BackButton newBackButtonFace(const BackButtonOptions& options);

}  // namespace qox
