/*
 * Passes scene changes on to goToScene and tells the two start scenes from the rest.
 */
#include "src/frame/go_scene.hpp"

namespace app {

void fun_goScene(std::string_view name, SceneParams params) {
  goToScene(name.empty() ? kFallbackScene : name, std::move(params));
}

bool isStartFlow(std::string_view scene) { return scene == kSplashScene || scene == kConsentScene; }

}  // namespace app
