/*
 * Stages the effects after a right tap, all launched from celebrate and spaced by timers instead
 * of waiting on one another. The fountains run on timers of their own and remove themselves, while
 * the bursts and rockets are drawn in the scene's view. Only the last rocket's completion leads on
 * to fun_makeQuestion, and the busy hold taken in onPictureTouched lasts until that question's
 * prompt has landed.
 */
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/touch_bursts.hpp"
#include "qox/interfaces/effects_feedback/fireworks.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"
#include "src/unit/chance.hpp"
#include "src/unit/u_01_05_0011_find_the_word/find_the_word.hpp"

// A right answer's celebration: two star fountains, the ring round the picture, then bursts at the picture and rockets
// over it, as many as the child earned; the last rocket's end asks the next question.
namespace app {
namespace {

// One fountain of stars sweeping from the bottom middle out to one side. It lives on the stage and owns its ending.
void fun_sweepFountain(double targetX) {
  const Emitter fountain = effect_particle_firefly_2(
      {.overrides = {.blendFuncSource = 770, .blendFuncDestination = 771, .maxParticles = 360}});
  // The effect can come back empty; that side then has no fountain, and the rest of the
  // celebration goes on.
  if (!fountain) return;
  fountain.at(centerX, screenBottom);
  fountain.start();
  tween::to(fountain,
            {.time = 900ms, .x = targetX, .rotation = 360, .transition = easing::outElastic, .tag = Tag(fountain)});
  // Emission stops as the sweep ends, but the emitter stays six seconds more, so that stars
  // already in the air can fade instead of vanishing with it.
  fountain.after(900ms, [fountain] {
    fountain.stop();
    fountain.after(6000ms, [fountain] { fountain.remove(); });
  });
}

void fun_burstAtOption(Owner owner, Vec2 at, int size) {
  static const std::vector<std::string> hearts = {"love_128_26.png", "love_128_27.png", "love_128_28.png",
                                                  "love_128_29.png"};
  // The amount is 3, 6 or 9 for the sizes 1 to 3, and the heart is picked afresh for each burst.
  touch_effect_1(owner, {.x = at.x,
                         .y = at.y,
                         .amount = 3 * size,
                         .length = 300,
                         .t_imgPathName = {"star_143.png", "star_82.png", unit::pick(hearts, randomSource())},
                         .t_color = {}});
}

ExplosionLook heartSparks() {
  return {.textureFileName = std::string(imagesPath) + "love_3.png",
          .maxParticles = 600,
          .startParticleSize = 64,
          .blendFuncSource = 770,
          .blendFuncDestination = 771,
          .startColorRed = 1,
          .startColorGreen = 1,
          .startColorBlue = 1,
          .startColorAlpha = 1,
          .startColorVarianceRed = 1,
          .startColorVarianceGreen = 1,
          .startColorVarianceBlue = 1,
          .startColorVarianceAlpha = 1,
          .finishColorRed = 1,
          .finishColorGreen = 1,
          .finishColorBlue = 1,
          .finishColorAlpha = 1,
          .finishColorVarianceRed = 1,
          .finishColorVarianceGreen = 1,
          .finishColorVarianceBlue = 1,
          .finishColorVarianceAlpha = 0};
}

}  // namespace

// The size must be at least 1: with 0 the loop below would launch no rocket, and no next question
// would ever be asked. Quiz::celebrationSize keeps it between 1 and 3.
void FindTheWord::celebrate(const Option& option, int size) {
  fun_sweepFountain(screenLeft * 0.9);
  fun_sweepFountain(screenRight * 0.9);

  option.ring.show();
  option.ring.setScale(2 * option.ringScale);
  tween::to(option.ring, {.time = 600ms,
                          .scale = option.ringScale,
                          .rotation = option.ring.rotation() + 360,
                          .transition = easing::outElastic});

  const Vec2 at = option.view.position();
  const double rocketX = randomInt(static_cast<int>(centerX) - 300, static_cast<int>(centerX) + 300);
  // With size 3 the bursts go off at 0, 600 and 1200 ms and the rockets at 900, 1200 and 1500 ms,
  // all rockets rising in the one column drawn above.
  for (int k = 1; k <= size; ++k) {
    after(Millis(600 * (k - 1)), [this, at, size] { fun_burstAtOption(view(), at, size); });
    after(Millis(900 + 300 * (k - 1)), [this, k, size, rocketX] {
      // Only rocket number size carries a callback; if each had one, a size of 3 would ask three
      // questions.
      effectsFeedback_fireworks_3(view(),
                                  {.look = heartSparks(),
                                   .fireworksQuantitiy = size,
                                   .startX = rocketX,
                                   .endX = rocketX,
                                   .endY = 210,
                                   .onComplete = k == size ? whileAlive([this] { fun_makeQuestion(); }) : Callback{}});
    });
  }
}

}  // namespace app
