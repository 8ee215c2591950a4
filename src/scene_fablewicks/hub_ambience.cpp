// What drifts over the hub while it shows: soap bubbles from behind the train and fireflies from the grass. Both live
// on the stage, so bubbles already on their way finish their course above the next screen.
#include <algorithm>

#include <fmt/core.h>

#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/bubble_float.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"
#include "src/scene_fablewicks/scene_game_alphabet.hpp"

namespace app {
namespace {

constexpr Millis kBubbleEvery = 600ms;

}  // namespace

// The spawn point is fixed to the train, so it scrolls with it. The stream first flows at the first show.
void SceneGameAlphabet::startSoapBubbles() {
  bubblePointDifference = Vec2{centerX - 441, centerY - 21} - strip_->contentPosition();
  bubble_ = every(
      kBubbleEvery, [this] { makeSoapBubble(); }, ownTag());
  bubble_.pause();
}

void SceneGameAlphabet::makeSoapBubble() const {
  if (gV.IS_EYE_CARE_SAVER_OPEN) return;  // The rest overlay is up.
  const Shape bubble = newImage(stage(), fmt::format("{}bubble_{}.png", imagesPath, randomInt(31, 40)));
  const Vec2 at = strip_->contentPosition() + bubblePointDifference;
  bubble.at(std::max(at.x, screenLeft - bubble.width()), at.y).scaled(0.3);
  // A bubble is made above every screen, but not above the parents' gate a grown-up is answering.
  if (const Group gate = menu_->openGate()) gate.toFront();
  effect_bubble_float(
      view(), bubble,
      {.speed = 2, .time = 6000ms, .pxScale = 0.003, .pyScale = 0.003, .omX = 4, .omY = -2, .floatingRange = 3});
}

void SceneGameAlphabet::buildFireflies() {
  emitter_firefly = effect_particle_firefly({.overrides = {.startParticleSize = 60, .finishParticleSize = 60}});
  emitter_firefly.setPosition(centerX, screenBottom);
  emitter_firefly.removeWith(view());
}

}  // namespace app
