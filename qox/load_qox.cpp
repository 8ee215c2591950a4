#include "qox/load_qox.hpp"

#include "config.hpp"

#include "qox/globals/fun/random_color.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects_customShader/shiny.hpp"
#include "qox/interfaces/toast.hpp"

namespace qox {

void loadQOX() {
  // The platform, the screen's edges and the shared values; the palette is constant and needs nothing.
  loadVar();
  // The general helpers keep only the last random colours.
  lastColor = nullptr;
  lastColorMore = nullptr;
  // The file, table, text and maths helpers and the stored settings keep nothing between calls.
  // The toast queue starts empty and idle.
  Toast::reset();
  // The custom fills live in the renderer for the rest of the run.
  if (config::settings().isEnableCustomShaderEffects) registerCustomShaderEffects();
}

}  // namespace qox
