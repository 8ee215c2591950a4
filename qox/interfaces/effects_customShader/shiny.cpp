#include "qox/interfaces/effects_customShader/shiny.hpp"

#include "engine/engine.hpp"

namespace qox {

platform::FillEffect fillEffect_shiny() {
  // b = 0.3 (v + sin(T - 2v)) per vertex, v being the picture's vertical coordinate, blended across the surface;
  // each pixel gains b times its alpha in red, green and blue.
  platform::FillEffect effect{
      .name = std::string(kShinyEffect),
      .vertexKernel = R"(varying float shine;
vec4 effectPosition(vec4 position) {
  shine = 0.3 * (fw_texCoord.y + sin(fw_time - 2.0 * fw_texCoord.y));
  return position;
}
)",
      .fragmentKernel = R"(varying float shine;
vec4 effectColor(vec4 texel) { return vec4(texel.rgb + shine * texel.a, texel.a); }
)",
      .isTimed = true,
  };
  engine::Engine::running().platform.graphics.registerEffect(effect);
  return effect;
}

void registerCustomShaderEffects() { fillEffect_shiny(); }

}  // namespace qox
