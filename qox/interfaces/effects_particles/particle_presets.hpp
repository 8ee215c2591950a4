#pragma once

#include <optional>
#include <string>

#include "engine/particles/emitter.hpp"
#include "qox/qox.hpp"

// The app's ready-made emitters. Each lays the caller's values over the preset's and those over its parameter file
// under "particle/", and hands back an emitter that is not emitting: the caller places, inserts, starts, stops and
// removes it. Empty when the loader can build none.
namespace qox {

struct ParticlePresetOptions {
  std::optional<std::string> fileName;  // Another parameter file, such as "particle/my_sparks.json".
  ParticleOverrides overrides;          // Win over the preset and the file; the texture among them.
};

Emitter effect_particle_firefly(const ParticlePresetOptions& options = {});         // Motes drifting up from a line.
Emitter effect_particle_firefly_2(const ParticlePresetOptions& options = {});       // A tall fountain of stars.
Emitter effect_particle_fountain(const ParticlePresetOptions& options = {});        // A jet of sparks aimed sideways.
Emitter effect_particle_insitu_jet(const ParticlePresetOptions& options = {});      // Sparkles that stay about a point.
Emitter effect_particle_centerLaunch_1(const ParticlePresetOptions& options = {});  // A trail behind a throw.
Emitter effect_particle_center_burst_1(const ParticlePresetOptions& options = {});  // One short burst of stars.
Emitter effect_particle_follow_launch_1(const ParticlePresetOptions& options = {});  // A swirling trail.

}  // namespace qox
