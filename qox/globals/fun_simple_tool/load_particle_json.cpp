/*
 * Builds a stopped emitter from a JSON parameter file and two layers of overrides. Each check that
 * fails returns an empty emitter before anything is put on the stage.
 */
#include "qox/globals/fun_simple_tool/load_particle_json.hpp"

#include "engine/engine.hpp"
#include "qox/globals/device.hpp"

namespace qox {

ParticleParams particleParamsFromJson(const Json& record) {
  ParticleParams params;
  if (const auto texture = jsonField<std::string>(record, "textureFileName")) params.textureFileName = *texture;
  for (const ParticleField& field : particleFields()) {
    // Each entry pairs a JSON name with a pointer to the member it fills, so a number missing from
    // that table is ignored.
    if (const auto number = jsonField<double>(record, field.name)) params.*field.value = *number;
  }
  return params;
}

Emitter fst_loadParticleJson(const ParticleJsonOptions& options) {
  if (options.fileName.empty()) return {};

  const ParticleOverrides layers = options.overrides.over(options.preset);
  const std::string texture = layers.textureFileName.value_or(std::string(kDefaultParticleTexture));
  if (!imageSize(texture)) {
    print("fst_loadParticleJson ... image name nil ...! {}", texture);
    return {};
  }

  const platform::ReadResult file = files().read(options.baseDirectory, options.fileName);
  if (!file.ok()) {
    Engine::running().reportMissing(options.fileName);
    return {};
  }
  std::string error;
  const std::optional<Json> record = parseJson(file.bytes, &error);
  if (!record || !record->is_object()) {
    print("fst_loadParticleJson: {} is no parameter set: {}", options.fileName, record ? "not an object" : error);
    return {};
  }

  ParticleParams params = particleParamsFromJson(*record);
  // The emitter gets the texture that was checked above; a name given in the file is replaced,
  // even when neither layer names one.
  params.textureFileName = texture;
  const Emitter emitter = newEmitter(stage(), layers.over(params));
  emitter.stop();
  return emitter;
}

}  // namespace qox
