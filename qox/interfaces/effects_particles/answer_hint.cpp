/*
 * Builds a small endless particle emitter sized to the hinted area, puts it in a group on the
 * stage and starts it at once. Stopping keeps the emitter for another start, while destroying
 * takes it and its group away.
 */
#include "qox/interfaces/effects_particles/answer_hint.hpp"

#include "qox/globals/fun_simple_tool/load_particle_json.hpp"
#include "qox/globals/var.hpp"

namespace qox {

AnswerHint::AnswerHint(const AnswerHintOptions& options) {
  // Variances reach to both sides of the source, so a quarter of the height gives a band of half
  // the height: for 128 x 128 the particles appear within 64 to the left and right and 32 above
  // and below. The speed follows the height as well, 16 plus or minus 16.
  const double halfWidth = options.w * 0.5, quarterHeight = options.h * 0.25;
  ParticleOverrides preset{.maxParticles = 2,
                           .duration = -1,
                           .particleLifespan = 1,
                           .speed = quarterHeight * 0.5,
                           .speedVariance = quarterHeight * 0.5,
                           .sourcePositionVariancex = halfWidth,
                           .sourcePositionVariancey = quarterHeight,
                           .gravityy = -32,
                           .rotationStart = 0,
                           .rotationStartVariance = 360,
                           .rotationEnd = 0,
                           .rotationEndVariance = 360,
                           .startColorRed = 0,
                           .startColorGreen = 0,
                           .startColorBlue = 0,
                           .startColorAlpha = 1,
                           .startColorVarianceRed = 0,
                           .startColorVarianceGreen = 0,
                           .startColorVarianceBlue = 0,
                           .startColorVarianceAlpha = 1,
                           .finishColorRed = 1,
                           .finishColorGreen = 1,
                           .finishColorBlue = 1,
                           .finishColorAlpha = 0.3,
                           .finishColorVarianceRed = 1,
                           .finishColorVarianceGreen = 1,
                           .finishColorVarianceBlue = 1,
                           .finishColorVarianceAlpha = 0};
  preset.textureFileName = "particle/1f_star.png";
  emitter_ =
      fst_loadParticleJson({.fileName = options.particles.fileName.value_or("particle/particle_texture_damage_3.json"),
                            .preset = std::move(preset),
                            .overrides = options.particles.overrides});
  view().insert(emitter_);
  // The shift puts the top edge of the band at `y`: with y = 100 and h = 128 the group sits at 132
  // and the band runs from 100 to 164.
  view().setPosition(options.x.value_or(centerX), options.y.value_or(centerY) + quarterHeight);
  fun_start();
}

// The overrides are laid over the emitter's current parameters, not over the preset, so changes
// from earlier calls stay in force.
void AnswerHint::fun_start(const std::optional<ParticleOverrides>& overrides) {
  if (overrides) emitter_.setParams(overrides->over(emitter_.params()));
  // Raised at every start, since other things may have come onto the stage above it in the
  // meantime.
  view().toFront();
  emitter_.start();
}

void AnswerHint::fun_stop() { emitter_.stop(); }

void AnswerHint::fun_destroy() {
  emitter_.stop();
  emitter_.remove();
  view().remove();
}

Ref<AnswerHint> effect_particle_answer_hint_1(const AnswerHintOptions& options) {
  return make<AnswerHint>(stage(), options);
}

}  // namespace qox
