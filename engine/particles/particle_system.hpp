#pragma once

#include <vector>

#include "engine/core/random.hpp"
#include "engine/particles/emitter.hpp"

namespace engine {

struct Particle {
  // What is drawn: a square of `size` at `position`, in the coordinates of the emitter's parent. The colour's
  // components may stray outside 0..1.
  Vec2 position;
  double size = 0;
  double rotation = 0;
  Color color;

  Transform source;  // Where the emitter stood at its birth.
  Vec2 offset;       // From the source, and the rest likewise in the source's terms.
  Vec2 velocity;
  double radialAcceleration = 0;
  double tangentialAcceleration = 0;
  double angle = 0, anglePerSecond = 0;
  double radius = 0, radiusPerSecond = 0;
  double sizePerSecond = 0;
  double rotationPerSecond = 0;
  Color colorPerSecond;
  double secondsLeft = 0;
};

// The simulation behind an Emitter.
class ParticleSystem {
 public:
  explicit ParticleSystem(ParticleParams params) : params(std::move(params)) {}

  void start();
  void stop();
  void pause();
  void step(double seconds, const Transform& source, Random& random);

  EmitterState state() const { return state_; }
  const std::vector<Particle>& particles() const { return particles_; }

  ParticleParams params;

 private:
  void emit(double seconds, const Transform& source, Random& random);
  Particle spawn(const Transform& source, Random& random) const;
  void advance(Particle& particle, double seconds) const;

  std::vector<Particle> particles_;
  EmitterState state_ = EmitterState::Playing;
  double elapsed_ = 0;
  double owed_ = 0;  // Particles due but not yet born.
};

}  // namespace engine
