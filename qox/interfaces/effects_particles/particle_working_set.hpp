#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.hpp"
#include "engine/particles/particle_params.hpp"
#include "qox/qox.hpp"

namespace qox {

// The particle editor's one parameter set: every control writes into it, every rebuild reads it whole, and the
// parameter text writes it out. The base file is read again under it on every rebuild.
struct ParticleWorkingSet {
  std::string fileName = "particle/particle_texture_flash_star_1.json";
  std::string configName;
  std::string textureImageData;
  ParticleParams params = initialParams();
  Json extras = Json::object();  // Keys a preset brought in that the set has no place for; they stay.

  // Each key of `overrides` replaces what the set holds. A number key with a value that is no number, or a text key
  // with one that is no text, goes to `extras` as it is rather than spoil the set.
  void apply(const Json& overrides);
  // A number of the set by its key; none for the text keys and for keys it does not know.
  double* number(std::string_view key);
  const double* number(std::string_view key) const;

  // Every number of the set over whatever the base file says.
  ParticleOverrides overrides() const;

  static ParticleParams initialParams();
};

}  // namespace qox
