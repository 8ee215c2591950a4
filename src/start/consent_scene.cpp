/*
 * Puts the privacy policy panel, its sea backdrop and a few drifting motes under one root group,
 * and waits for agreement. Agreeing calls goOnFromStart with the params the scene was made with,
 * as the splash does when consent is already there. Once hidden, the scene stops its motes and
 * removes itself by name.
 */
#include "src/start/consent_scene.hpp"

#include "config.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"
#include "qox/interfaces/share_interface_api/consent_panel.hpp"
#include "qox/interfaces/share_interface_api/grown_ups_gate.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "qox/interfaces/share_interface_api/touch_setters.hpp"
#include "src/frame/scene_log.hpp"
#include "src/start/start_route.hpp"

namespace app {
namespace {

// Yellow motes of random brightness drifting up from the bottom edge.
Emitter makeFireflies() {
  ParticleOverrides motes{.textureFileName = "particle/_s_fire.png"};
  motes.maxParticles = 9;
  motes.startColorRed = motes.finishColorRed = 1;
  motes.startColorGreen = motes.finishColorGreen = 1;
  motes.startColorBlue = motes.finishColorBlue = 0;
  motes.startColorAlpha = motes.finishColorAlpha = 0;
  // No variance in the three colours keeps each mote the same yellow, red 1, green 1 and blue 0,
  // from start to finish; chance is left to the alpha below.
  motes.startColorVarianceRed = motes.startColorVarianceGreen = motes.startColorVarianceBlue = 0;
  motes.finishColorVarianceRed = motes.finishColorVarianceGreen = motes.finishColorVarianceBlue = 0;
  motes.startColorVarianceAlpha = motes.finishColorVarianceAlpha = 1;
  return effect_particle_firefly({.overrides = motes});
}

}  // namespace

ConsentScene::ConsentScene(const SceneParams& params) : params_(params) {
  logScene(name(), "create");
  root_ = newGroup(view());
  const Group background = newGroup(root_);
  newGroup(root_);  // The content layer, which the panel does not use.
  sia_set_bg_touch(background);

  root_
      .insert(sia_make_landscapeBg(
          {.imgName = "bg_sea_2.png", .imagesPath = std::string(imagesPath), .xScale = 2, .yScale = 2.4}))
      .at(centerX, centerY);

  const Ref<ConsentPanel> panel = root_.insert(sia_show_privacyPolicy_2());
  // The callback holds its own copy of the params and does not reach back into the scene for them.
  panel->fun_agree = whileAlive([params = params_] { goOnFromStart(params); });

  if (config::settings().IS_PRIVACY_POLICY_PAGE_OPEN_GROWN_CHECK) root_.insert(sia_show_for_grown_ups());

  fireflies_ = makeFireflies();
  if (fireflies_) {
    root_.insert(fireflies_).at(centerX, screenBottom);
    fireflies_.start();
  }
}

ConsentScene::~ConsentScene() { logScene(name(), "destroy"); }

void ConsentScene::willShow() { logScene(name(), "show will"); }
void ConsentScene::didShow() { logScene(name(), "show did"); }
void ConsentScene::willHide() { logScene(name(), "hide will"); }

void ConsentScene::didHide() {
  logScene(name(), "hide did");
  fireflies_.stop();
  // Last, since the lines above still use the scene's members. A later visit by name then builds a
  // fresh scene with its own params.
  scenes::remove(name());
}

}  // namespace app
