/*
 * Simulates one emitter's particles: each step emits new ones while playing, moves all of them and
 * drops those whose time is up. Spawning draws a particle's random values once and turns start and
 * end values into rates per second, so that moving it needs only additions and its own fields. A
 * particle also keeps the source transform of its birth, which is why later changes to the emitter
 * or its parameters leave it alone. Pausing skips the whole step, while stopping skips only the
 * emission.
 */
#include "engine/particles/particle_system.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A unit vector: 0 gives (1, 0) and 90 gives (0, 1), which is downwards where y points down.
Vec2 direction(double degrees) { return {std::cos(radians(degrees)), std::sin(radians(degrees))}; }

Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
Color operator*(const Color& x, double factor) { return {x.r * factor, x.g * factor, x.b * factor, x.a * factor}; }

}  // namespace

void ParticleSystem::start() {
  // Resuming from a pause keeps the elapsed time and the fraction owed; from any other state the
  // duration begins anew. Particles still in the air stay in either case.
  if (state_ != EmitterState::Paused) {
    elapsed_ = 0;
    owed_ = 1;
  }
  state_ = EmitterState::Playing;
}

void ParticleSystem::stop() { state_ = EmitterState::Stopped; }

void ParticleSystem::pause() { state_ = EmitterState::Paused; }

void ParticleSystem::step(double seconds, const Transform& source, Random& random) {
  if (state_ == EmitterState::Paused) return;
  if (state_ == EmitterState::Playing) emit(seconds, source, random);
  // Newborn particles are moved in this same step too, which also gives them their first
  // `position`; spawning leaves that unset.
  for (Particle& particle : particles_) advance(particle, seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.secondsLeft <= 0; });
  // A negative duration never ends by itself. Otherwise the state stays Playing after the last
  // emission until the air is empty.
  const bool hasRunItsCourse = params.duration >= 0 && elapsed_ >= params.duration;
  if (state_ == EmitterState::Playing && hasRunItsCourse && particles_.empty()) state_ = EmitterState::Stopped;
}

// A steady stream that keeps `maxParticles` in the air when each lives its average span.
void ParticleSystem::emit(double seconds, const Transform& source, Random& random) {
  // Read before the time is added, so the step that crosses the end of the duration still emits.
  const bool isWithinDuration = params.duration < 0 || elapsed_ < params.duration;
  elapsed_ += seconds;
  const auto capacity = static_cast<std::size_t>(std::max(0.0, params.maxParticles));
  if (!isWithinDuration || params.particleLifespan <= 0 || particles_.size() >= capacity) return;
  // Fractions carry over between steps. With 100 particles, a lifespan of 1 and steps of 0.02
  // seconds, 2 fall due each step, and the first step makes 3 because `owed_` starts at 1.
  owed_ += seconds * static_cast<double>(capacity) / params.particleLifespan;
  for (; owed_ >= 1 && particles_.size() < capacity; owed_ -= 1) {
    Particle particle = spawn(source, random);
    // It still uses up its share of `owed_`, so the loop ends even when every draw gives no life.
    if (particle.secondsLeft > 0) particles_.push_back(particle);  // One born dead is never seen.
  }
  // Once the air is full, the backlog is cut to one at most, so that it does not burst out when
  // places come free.
  if (particles_.size() >= capacity) owed_ = std::min(owed_, 1.0);
}

Particle ParticleSystem::spawn(const Transform& source, Random& random) const {
  const ParticleParams& p = params;
  // A value of 5 with a variance of 2 falls between 3 and 7.
  const auto vary = [&random](double value, double variance) { return value + variance * random.real(-1, 1); };

  Particle particle;
  const bool isUpsideDown = p.yCoordFlipped == 1;
  // The flip is applied before the emitter's transform, so it mirrors the motion along the
  // emitter's own y axis.
  particle.source = isUpsideDown ? source * Transform{.d = -1} : source;
  const double life = vary(p.particleLifespan, p.particleLifespanVariance);
  particle.secondsLeft = life;
  // Must come before the rates below, which divide by `life`.
  if (life <= 0) return particle;

  const double angle = vary(p.angle, p.angleVariance);
  particle.circles = p.emitterType == 1;
  if (particle.circles) {
    particle.angle = angle;
    particle.anglePerSecond = vary(p.rotatePerSecond, p.rotatePerSecondVariance);
    particle.radius = vary(p.maxRadius, p.maxRadiusVariance);
    // Reaches the inner radius just as life ends: from 100 to 20 in 2 seconds is -40 per second.
    particle.radiusPerSecond = (vary(p.minRadius, p.minRadiusVariance) - particle.radius) / life;
  } else {
    particle.offset = {vary(0, p.sourcePositionVariancex), vary(0, p.sourcePositionVariancey)};
    particle.velocity = direction(angle) * vary(p.speed, p.speedVariance);
    particle.gravity = {p.gravityx, p.gravityy};
    particle.radialAcceleration = vary(p.radialAcceleration, p.radialAccelVariance);
    particle.tangentialAcceleration = vary(p.tangentialAcceleration, p.tangentialAccelVariance);
  }

  // Sizes and turns are drawn in the parent's terms, so the emitter's own scale and rotation go into them here.
  const Transform& to = particle.source;
  // The determinant is the factor for areas, so its root is one even scale for a square:
  // stretching by 2 and 8 gives 4.
  const double scale = std::sqrt(std::abs(to.determinant()));
  // A mirrored source reverses the sense of turning, so the particle's own rotation changes sign
  // with it.
  const double handedness = to.determinant() < 0 ? -1 : 1;
  const double startSize = std::max(0.0, vary(p.startParticleSize, p.startParticleSizeVariance));
  const double finishSize = std::max(0.0, vary(p.finishParticleSize, p.finishParticleSizeVariance));
  particle.size = startSize * scale;
  particle.sizePerSecond = (finishSize - startSize) * scale / life;

  const double startRotation = vary(p.rotationStart, p.rotationStartVariance);
  const double endRotation = vary(p.rotationEnd, p.rotationEndVariance);
  // The arctangent gives the angle to which the source turns its x axis.
  particle.rotation = degrees(std::atan2(to.b, to.a)) + handedness * startRotation;
  particle.rotationPerSecond = handedness * (endRotation - startRotation) / life;

  const Color startColor{
      vary(p.startColorRed, p.startColorVarianceRed), vary(p.startColorGreen, p.startColorVarianceGreen),
      vary(p.startColorBlue, p.startColorVarianceBlue), vary(p.startColorAlpha, p.startColorVarianceAlpha)};
  const Color finishColor{
      vary(p.finishColorRed, p.finishColorVarianceRed), vary(p.finishColorGreen, p.finishColorVarianceGreen),
      vary(p.finishColorBlue, p.finishColorVarianceBlue), vary(p.finishColorAlpha, p.finishColorVarianceAlpha)};
  particle.color = startColor;
  particle.colorPerSecond = (finishColor - startColor) * (1 / life);
  return particle;
}

void ParticleSystem::advance(Particle& particle, double seconds) {
  if (particle.circles) {
    particle.angle += particle.anglePerSecond * seconds;
    particle.radius += particle.radiusPerSecond * seconds;
    particle.offset = direction(particle.angle) * -particle.radius;  // The parameter files' way: opposite its angle.
  } else {
    const double distance = particle.offset.length();
    // At the source itself there is no outward direction; zero avoids a division by zero and
    // leaves gravity alone to act.
    const Vec2 radial = distance > 0 ? particle.offset / distance : Vec2{};
    // The radial direction turned by a quarter: (1, 0) becomes (0, 1).
    const Vec2 tangential{-radial.y, radial.x};
    particle.velocity +=
        (radial * particle.radialAcceleration + tangential * particle.tangentialAcceleration + particle.gravity) *
        seconds;
    // Uses the velocity just updated, so acceleration already shows in a particle's first step.
    particle.offset += particle.velocity * seconds;
  }
  // The last step may run past the end of life, where a shrinking size would fall below zero.
  particle.size = std::max(0.0, particle.size + particle.sizePerSecond * seconds);
  particle.rotation += particle.rotationPerSecond * seconds;
  particle.color = particle.color + particle.colorPerSecond * seconds;
  particle.secondsLeft -= seconds;
  particle.position = particle.source(particle.offset);
}

}  // namespace engine
