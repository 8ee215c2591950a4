#pragma once

#include "engine/display/group.hpp"
#include "engine/particles/particle_params.hpp"

namespace engine {

enum class EmitterState { Playing, Paused, Stopped };

// A source of particles. They live in the emitter's parent, so they stay behind when the emitter moves.
class Emitter : public Chainable<Emitter> {
 public:
  using Chainable::Chainable;

  void start() const;  // From the beginning of its duration, or from where it was paused.
  void stop() const;   // Emits no more; the particles in the air live on.
  void pause() const;  // Freezes the particles too.

  // One with a duration is Stopped once that has passed and its last particle has died. A stale one is Stopped too,
  // so that nobody waits for it for ever.
  EmitterState state() const;
  int particleCount() const;

  ParticleParams params() const;
  void setParams(const ParticleParams& params) const;  // Takes effect at once, for the particles still to come.
};

// Made playing, at (0, 0). A texture that cannot be loaded is reported and gives an empty handle.
Emitter newEmitter(Group parent, const ParticleParams& params);

}  // namespace engine
