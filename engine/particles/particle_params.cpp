#include "engine/particles/particle_params.hpp"

#include <array>

namespace engine {

ParticleParams ParticleOverrides::over(ParticleParams base) const {
  if (textureFileName) base.textureFileName = *textureFileName;
// The argument is a member name, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FABLEWICK_APPLY(name, value) \
  if (name) base.name = *name;
  // NOLINTEND(bugprone-macro-parentheses)
  FABLEWICK_PARTICLE_NUMBERS(FABLEWICK_APPLY)
#undef FABLEWICK_APPLY
  return base;
}

ParticleOverrides ParticleOverrides::over(ParticleOverrides base) const {
  if (textureFileName) base.textureFileName = textureFileName;
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a member name.
#define FABLEWICK_APPLY(name, value) \
  if (name) base.name = name;
  FABLEWICK_PARTICLE_NUMBERS(FABLEWICK_APPLY)
#undef FABLEWICK_APPLY
  return base;
}

std::span<const ParticleField> particleFields() {
#define FABLEWICK_ENTRY(name, value) ParticleField{#name, &ParticleParams::name},
  static constexpr std::array fields{FABLEWICK_PARTICLE_NUMBERS(FABLEWICK_ENTRY)};
#undef FABLEWICK_ENTRY
  return fields;
}

}  // namespace engine
