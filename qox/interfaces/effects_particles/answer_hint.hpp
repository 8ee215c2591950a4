#pragma once

#include "engine/particles/emitter.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"
#include "qox/qox.hpp"

namespace qox {

// Sparkles over an area to hint at the answer there: a band `w` wide and `h` / 2 high whose top edge lies at `y`.
struct AnswerHintOptions {
  std::optional<double> x, y;  // Content centre.
  double w = 128, h = 128;
  ParticlePresetOptions particles;
};

// A group on the stage holding the emitter, already sparkling. The holder keeps the Ref and calls `fun_destroy`
// before it goes; removing the group does the same.
class AnswerHint : public Widget {
 public:
  explicit AnswerHint(const AnswerHintOptions& options);

  void fun_start(const std::optional<ParticleOverrides>& overrides = {});  // Raises the hint and starts again.
  void fun_stop();
  void fun_destroy();

 private:
  Emitter emitter_;
};

Ref<AnswerHint> effect_particle_answer_hint_1(const AnswerHintOptions& options = {});

}  // namespace qox
