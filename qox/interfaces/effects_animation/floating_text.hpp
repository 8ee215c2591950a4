#pragma once

#include <optional>
#include <string>

#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/owner.hpp"
#include "qox/qox.hpp"

namespace qox {

// Praise that rises, grows and fades, then removes itself.
struct FloatingTextOptions {
  std::string text = "Good";
  double pixelSize = 300;        // Diagonal at scale 1.
  std::optional<double> sX, sY;  // The start: content centre.
  std::optional<double> eX, eY;  // The end: 240 above the start.
  double xScaleS = 1, yScaleS = 1;
  double xScale = 1.2, yScale = 1.2;
  double rotation = 0;
  double alphaS = 1, alpha = 0.3;
  Millis delay = 0ms;
  Millis time = 600ms;
  Easing transition = easing::linear;
  Color fromColor = _Y_;
  std::optional<Color> toColor;  // The colour turns to it during the move.
  bool isDelayShow = false;      // Shows during the delay already.
  Tag tag;                       // Of the move; the colour change carries none.
  Callback onStart;
  Callback onComplete;  // At the end, before the text goes.
};

// On the stage; callbacks are skipped once the scene that asked has gone.
Group effect_anim_text_floating_1(Owner owner, FloatingTextOptions options = {});

}  // namespace qox
