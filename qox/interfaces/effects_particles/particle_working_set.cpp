/*
 * Holds the editor's parameters and carries them from JSON presets to the particle rebuild. apply
 * sorts each incoming key into a text, a number or extras, and finds the numbers with the same
 * lookup that the table output uses. overrides then copies the texture name and the numbers out;
 * extras and the three texts beside params take no part in that copy.
 */
#include "qox/interfaces/effects_particles/particle_working_set.hpp"

#include <utility>

namespace qox {

ParticleParams ParticleWorkingSet::initialParams() {
  // Designated initializers must keep the order in which ParticleParams declares its members, so a
  // new one goes in at its declared place.
  return {
      .textureFileName = "particle/1f_star.png",
      .emitterType = 0,
      .blendFuncSource = 770,
      .blendFuncDestination = 1,
      .maxParticles = 36,
      .duration = -1,
      .particleLifespan = 1.1,
      .particleLifespanVariance = 0.4,
      .angle = -150,
      .angleVariance = 30,
      .speed = 100,
      .speedVariance = 6,
      .sourcePositionVariancex = 15,
      .sourcePositionVariancey = 15,
      .gravityx = -666,
      .gravityy = -333,
      .radialAcceleration = 0,
      .radialAccelVariance = 0,
      .tangentialAcceleration = 0,
      .tangentialAccelVariance = 0,
      .maxRadius = 0,
      .maxRadiusVariance = 0,
      .minRadius = 0,
      .minRadiusVariance = 0,
      .rotatePerSecond = 0,
      .rotatePerSecondVariance = 0,
      .startParticleSize = 90,
      .startParticleSizeVariance = 30,
      .finishParticleSize = 30,
      .finishParticleSizeVariance = 0,
      .rotationStart = 720,
      .rotationStartVariance = 0,
      .rotationEnd = 0,
      .rotationEndVariance = 0,
      .startColorRed = 0.2,
      .startColorGreen = 0.4,
      .startColorBlue = 0.69,
      .startColorAlpha = 1,
      .startColorVarianceRed = 0,
      .startColorVarianceGreen = 0,
      .startColorVarianceBlue = 0.2,
      .startColorVarianceAlpha = 0.1,
      .finishColorRed = 0,
      .finishColorGreen = 0,
      .finishColorBlue = 0,
      .finishColorAlpha = 1,
      .finishColorVarianceRed = 0,
      .finishColorVarianceGreen = 0,
      .finishColorVarianceBlue = 0,
      .finishColorVarianceAlpha = 0,
      .yCoordFlipped = -1,
  };
}

// Walks the field list and applies the matching member pointer to this set's params. The address
// belongs to this object: a copy of the set has its own.
const double* ParticleWorkingSet::number(std::string_view key) const {
  for (const ParticleField& field : particleFields())
    if (field.name == key) return &(params.*field.value);
  return nullptr;
}

double* ParticleWorkingSet::number(std::string_view key) {
  // std::as_const picks the const overload; without it this method would call itself without end.
  // Casting const away is sound because the set is not const here.
  return const_cast<double*>(std::as_const(*this).number(key));
}

void ParticleWorkingSet::apply(const Json& overrides) {
  // Anything but a JSON object, null included, changes nothing.
  if (!overrides.is_object()) return;
  for (const auto& [key, value] : overrides.items()) {
    std::string* text = key == "fileName"           ? &fileName
                        : key == "textureFileName"  ? &params.textureFileName
                        : key == "configName"       ? &configName
                        : key == "textureImageData" ? &textureImageData
                                                    : nullptr;
    double* slot = number(key);
    if (text && value.is_string())
      *text = value.get<std::string>();
    else if (slot && value.is_number())
      *slot = value.get<double>();
    else {
      // A preset with "speed" as the text "fast" leaves the speed at its old number and keeps
      // "fast" in extras.
      extras[key] = value;
      continue;
    }
    // A good value clears what an earlier preset left under its key: after "fast", a speed of 120
    // is stored and the extra goes.
    extras.erase(key);
  }
}

ParticleOverrides ParticleWorkingSet::overrides() const {
  ParticleOverrides all{.textureFileName = params.textureFileName};
// The list macro expands this once for each number, so a number added there is copied without a
// change here, provided ParticleOverrides has a member of that name.
#define FABLEWICK_FIELD(name, value) all.name = params.name;
  FABLEWICK_PARTICLE_NUMBERS(FABLEWICK_FIELD)
#undef FABLEWICK_FIELD
  return all;
}

}  // namespace qox
