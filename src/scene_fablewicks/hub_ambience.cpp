#include "src/scene_fablewicks/hub_ambience.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/time/ambience.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/bubble_float.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"

namespace app {
namespace {

constexpr Millis kBubbleEvery = 600ms;

std::vector<std::string> petals() {
  std::vector<std::string> paths;
  for (const char* name : {"petals_30", "petals_32", "petals_31", "petals_26"}) {
    paths.push_back(fmt::format("{}{}.png", imagesPath, name));
  }
  return paths;
}

}  // namespace

HubAmbience::HubAmbience(Object owner, Tag tag, Ref<ScrollView> strip, std::function<Object()> over)
    : owner_(owner), tag_(tag), strip_(strip), over_(std::move(over)) {
  startSoapBubbles();
  buildFireflies();
}

void HubAmbience::show() {
  fun_showFall();
  bubble_.resume();
  emitter_firefly.start();
}

void HubAmbience::hide() {
  destroyFall();
  bubble_.pause();
  emitter_firefly.stop();
}

// The spawn point is fixed to the train, so it scrolls with it. The stream first flows at the first show.
void HubAmbience::startSoapBubbles() {
  bubblePointDifference = Vec2{centerX - 441, centerY - 21} - strip_->contentPosition();
  bubble_ = owner_.every(
      kBubbleEvery, [this] { makeSoapBubble(); }, ownTag());
  bubble_.pause();
}

void HubAmbience::makeSoapBubble() const {
  if (gV.IS_EYE_CARE_SAVER_OPEN) return;  // The rest overlay is up.
  const Shape bubble = newImage(stage(), fmt::format("{}bubble_{}.png", imagesPath, randomInt(31, 40)));
  const Vec2 at = strip_->contentPosition() + bubblePointDifference;
  bubble.at(std::max(at.x, screenLeft - bubble.width()), at.y).scaled(0.3);
  // A bubble is made above every screen, but not above the parents' gate a grown-up is answering.
  if (const Object above = over_()) above.toFront();
  effect_bubble_float(owner_, bubble,
                      {.speed = 2,
                       .time = 6000ms,
                       .pxScale = 0.003,
                       .pyScale = 0.003,
                       .omX = 4,
                       .omY = -2,
                       .floatingRange = 3,
                       .tag = kAmbienceTag});
}

void HubAmbience::buildFireflies() {
  emitter_firefly = effect_particle_firefly({.overrides = {.startParticleSize = 60, .finishParticleSize = 60}});
  emitter_firefly.setPosition(centerX, screenBottom);
  emitter_firefly.removeWith(owner_);
}

// Petals fall over the hub while it shows; the rain lives on the stage and lets its last petals land.
void HubAmbience::fun_showFall() {
  destroyFall();
  effect_manyObjSpinMirroringFall_ = effect_manyObjSpinMirroringFall({.amount = 3,
                                                                      .t_imgPathName = petals(),
                                                                      .minStartX = screenLeft,
                                                                      .maxStartX = 960,
                                                                      .minEndX = 300,
                                                                      .maxEndX = screenRight,
                                                                      .t_color = {},
                                                                      .tag = kAmbienceTag});
}

void HubAmbience::destroyFall() {
  if (effect_manyObjSpinMirroringFall_) effect_manyObjSpinMirroringFall_->fun_destroy();
  effect_manyObjSpinMirroringFall_ = {};
}

}  // namespace app
