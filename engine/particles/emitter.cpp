/*
 * Passes calls on an emitter handle to the particle system held by its node. When there is none,
 * commands do nothing and queries answer stopped, zero or default parameters. Textures are checked
 * before use, and a missing one is reported to the engine.
 */
#include "engine/particles/emitter.hpp"

#include "engine/engine.hpp"
#include "engine/particles/particle_system.hpp"

namespace engine {
namespace {

ParticleSystem* systemOf(const Emitter& emitter) {
  const Node* node = emitter.node();
  return node ? node->particles.get() : nullptr;
}

// An image whose size the platform cannot tell counts as missing.
bool canLoad(const std::string& texture) { return Engine::running().platform.graphics.imageSize(texture).has_value(); }

}  // namespace

void Emitter::start() const {
  if (ParticleSystem* system = systemOf(*this)) system->start();
}

void Emitter::stop() const {
  if (ParticleSystem* system = systemOf(*this)) system->stop();
}

void Emitter::pause() const {
  if (ParticleSystem* system = systemOf(*this)) system->pause();
}

EmitterState Emitter::state() const {
  const ParticleSystem* system = systemOf(*this);
  return system ? system->state() : EmitterState::Stopped;
}

int Emitter::particleCount() const {
  const ParticleSystem* system = systemOf(*this);
  return system ? static_cast<int>(system->particles().size()) : 0;
}

ParticleParams Emitter::params() const {
  const ParticleSystem* system = systemOf(*this);
  return system ? system->params : ParticleParams{};
}

void Emitter::setParams(const ParticleParams& params) const {
  ParticleSystem* system = systemOf(*this);
  if (!system) return;
  // Copied, because the assignment below overwrites the name that may have to be put back.
  const std::string texture = system->params.textureFileName;
  system->params = params;
  // Only a changed name is checked. If it fails, the other new parameters still apply.
  if (params.textureFileName != texture && !canLoad(params.textureFileName)) {
    Engine::running().reportMissing(params.textureFileName);
    system->params.textureFileName = texture;  // Keeps drawing what it drew.
  }
}

Emitter newEmitter(Group parent, const ParticleParams& params) {
  Engine& engine = Engine::running();
  // Checked before the node is made, so a missing texture leaves nothing on the tree.
  if (!canLoad(params.textureFileName)) {
    engine.reportMissing(params.textureFileName);
    return {};
  }
  Node* node = engine.tree.create(NodeKind::Emitter, parent);
  if (!node) return {};
  node->particles = std::make_shared<ParticleSystem>(params);
  const Emitter emitter(*node);
  // Engine::step moves particles on through this collection, so an emitter left out of it would
  // not be stepped there.
  engine.emitters.add(emitter);
  return emitter;
}

}  // namespace engine
