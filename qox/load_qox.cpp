#include "qox/load_qox.hpp"

#include "config.hpp"
#include "qox/globals/fun/random_color.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/design_scene/design_tool.hpp"
#include "qox/interfaces/effects_customShader/shiny.hpp"
#include "qox/interfaces/effects_customShader/silhouette.hpp"
#include "qox/interfaces/effects_particles/particle_editor.hpp"
#include "qox/interfaces/screenReferenceLine.hpp"
#include "qox/interfaces/toast.hpp"
#include "qox/makeBezierCurve/operating_bezier_curve.hpp"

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
  // The developer tools sleep unless a switch wakes them; awake, they lie over every screen for the whole run.
  g_layer_newScreenReferenceLine = {};
  if (config::settings().isShow_interface_designScene) design::interface_designScene();
  // The fills live in the renderer for the rest of the run: the button outlines' silhouette always, the custom ones
  // when switched on.
  fillEffect_silhouette();
  if (config::settings().isEnableCustomShaderEffects) registerCustomShaderEffects();
  if (config::settings().isShowOperatingBezierCurve) operating_bezier_curve();
  if (config::settings().isShow_effect_ui_particles) effect_ui_particles_show();
}

}  // namespace qox
