#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Every number of an emitter with its default, named as in the parameter files and in their order. Times are seconds,
// angles display degrees. `emitterType` 0 flies under gravity, 1 circles the source from `maxRadius` to `minRadius`;
// the blend factors are OpenGL's codes; a `duration` below 0 emits until stopped; `yCoordFlipped` -1 keeps y pointing
// down, 1 turns the motion upside down.
#define FABLEWICK_PARTICLE_NUMBERS(X) \
  X(emitterType, 0)                   \
  X(blendFuncSource, 770)             \
  X(blendFuncDestination, 771)        \
  X(maxParticles, 100)                \
  X(duration, -1)                     \
  X(particleLifespan, 1)              \
  X(particleLifespanVariance, 0)      \
  X(angle, 0)                         \
  X(angleVariance, 0)                 \
  X(speed, 0)                         \
  X(speedVariance, 0)                 \
  X(sourcePositionVariancex, 0)       \
  X(sourcePositionVariancey, 0)       \
  X(gravityx, 0)                      \
  X(gravityy, 0)                      \
  X(radialAcceleration, 0)            \
  X(radialAccelVariance, 0)           \
  X(tangentialAcceleration, 0)        \
  X(tangentialAccelVariance, 0)       \
  X(maxRadius, 0)                     \
  X(maxRadiusVariance, 0)             \
  X(minRadius, 0)                     \
  X(minRadiusVariance, 0)             \
  X(rotatePerSecond, 0)               \
  X(rotatePerSecondVariance, 0)       \
  X(startParticleSize, 32)            \
  X(startParticleSizeVariance, 0)     \
  X(finishParticleSize, 32)           \
  X(finishParticleSizeVariance, 0)    \
  X(rotationStart, 0)                 \
  X(rotationStartVariance, 0)         \
  X(rotationEnd, 0)                   \
  X(rotationEndVariance, 0)           \
  X(startColorRed, 1)                 \
  X(startColorGreen, 1)               \
  X(startColorBlue, 1)                \
  X(startColorAlpha, 1)               \
  X(startColorVarianceRed, 0)         \
  X(startColorVarianceGreen, 0)       \
  X(startColorVarianceBlue, 0)        \
  X(startColorVarianceAlpha, 0)       \
  X(finishColorRed, 1)                \
  X(finishColorGreen, 1)              \
  X(finishColorBlue, 1)               \
  X(finishColorAlpha, 1)              \
  X(finishColorVarianceRed, 0)        \
  X(finishColorVarianceGreen, 0)      \
  X(finishColorVarianceBlue, 0)       \
  X(finishColorVarianceAlpha, 0)      \
  X(yCoordFlipped, -1)

namespace engine {

struct ParticleParams {
  std::string textureFileName;
#define FABLEWICK_FIELD(name, value) double name = value;
  FABLEWICK_PARTICLE_NUMBERS(FABLEWICK_FIELD)
#undef FABLEWICK_FIELD
};

// The same fields, each absent unless a caller or a preset wants a value of its own.
struct ParticleOverrides {
  std::optional<std::string> textureFileName;
#define FABLEWICK_FIELD(name, value) std::optional<double> name;
  FABLEWICK_PARTICLE_NUMBERS(FABLEWICK_FIELD)
#undef FABLEWICK_FIELD

  ParticleParams over(ParticleParams base) const;
  ParticleOverrides over(ParticleOverrides base) const;
};

// For readers, writers and editors that go through the numbers by name.
struct ParticleField {
  std::string_view name;
  double ParticleParams::*value;
};

std::span<const ParticleField> particleFields();

}  // namespace engine
