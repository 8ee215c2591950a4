#pragma once

#include <vector>

#include "engine/core/random.hpp"
#include "engine/particles/emitter.hpp"

namespace engine {

struct Particle {
  // What is drawn: a square of `size` at `position`, turned by `rotation`, in the coordinates of the emitter's parent.
  // The colour's components may stray outside 0..1.
  Vec2 position;
  double size = 0;
  double rotation = 0;
  Color color;

  // How it moves. It keeps the parameters it was born with, so a change of them concerns only those still to come.
  Transform source;  // Where the emitter stood at its birth, turned upside down when the motion is.
  Vec2 offset;       // From the source, in the source's terms like the rest.
  bool circles = false;
  Vec2 velocity;
  Vec2 gravity;
  double radialAcceleration = 0;
  double tangentialAcceleration = 0;
  double angle = 0, anglePerSecond = 0;  // Degrees.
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

  // `source` maps the emitter's own coordinates to its parent's, where the particles live.
  void step(double seconds, const Transform& source, Random& random);

  EmitterState state() const { return state_; }
  const std::vector<Particle>& particles() const { return particles_; }

  ParticleParams params;

 private:
  void emit(double seconds, const Transform& source, Random& random);
  Particle spawn(const Transform& source, Random& random) const;
  static void advance(Particle& particle, double seconds);

  std::vector<Particle> particles_;
  EmitterState state_ = EmitterState::Playing;
  double elapsed_ = 0;  // Of the duration.
  double owed_ = 1;     // Particles due but not yet born: the first is, so that a slow emitter shows at once.
};

}  // namespace engine
