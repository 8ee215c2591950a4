#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.hpp"
#include "engine/particles/emitter.hpp"
#include "platform/files.hpp"
#include "qox/qox.hpp"

namespace qox {

inline constexpr std::string_view kDefaultParticleTexture = "particle/_s_stars.png";

// Where an emitter's numbers come from, lowest first: the parameter file, the preset's values, the caller's.
struct ParticleJsonOptions {
  std::string fileName;  // The parameter file, such as "particle/particle_texture_jet.json". Empty: no emitter.
  platform::Folder baseDirectory = platform::Folder::Resources;
  ParticleOverrides preset;
  ParticleOverrides overrides;  // The caller's, which win.
};

// A new emitter on the stage, stopped: the caller places it, inserts it and starts it. Every call reads the file
// afresh. Empty when there is no file name, the texture cannot be loaded (checked before the file is read) or the
// file cannot be read as a parameter set; each of the last two says so on the console.
Emitter fst_loadParticleJson(const ParticleJsonOptions& options);

// The numbers of a parameter file laid over the engine's defaults; members that are no number keep their default.
ParticleParams particleParamsFromJson(const Json& record);

}  // namespace qox
