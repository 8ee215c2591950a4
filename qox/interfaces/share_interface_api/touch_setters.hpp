#pragma once

#include <optional>
#include <string>

#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/qox.hpp"

namespace qox {

// The opaque backdrop at the bottom of a screen's layers: the visible screen in one colour, swallowing every touch.
void sia_set_bg_touch(Group group = stage(), const Color& color = _K_);

// Makes `g_layer` answer every touch start with a burst where the finger came down, letting the touch on to what lies
// beneath. Gives the layer back.
Group sia_set_layerTouchEffect(Group g_layer);

struct InfoButtonOptions {
  std::string imgPath = std::string(qoxImgPath);
  std::string imgFileName = "btn_i_3.png";
  double img_xScale = 0.45;
  double img_yScale = 0.45;
  std::optional<double> x;  // The top-right corner without them.
  std::optional<double> y;
};

// A small "i" that shows who made the pictures and the sounds.
Group sia_make_btn_infoSource(const InfoButtonOptions& options = {});

}  // namespace qox
