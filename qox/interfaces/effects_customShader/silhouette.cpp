#include "qox/interfaces/effects_customShader/silhouette.hpp"

#include "engine/engine.hpp"

namespace qox {

platform::FillEffect fillEffect_silhouette() {
  platform::FillEffect effect{
      .name = std::string(kSilhouetteEffect),
      // Premultiplied white wherever the picture covers; the tint then colours it.
      .fragmentKernel = "vec4 effectColor(vec4 texel) { return vec4(texel.a); }\n",
  };
  engine::Engine::running().platform.graphics.registerEffect(effect);
  return effect;
}

}  // namespace qox
