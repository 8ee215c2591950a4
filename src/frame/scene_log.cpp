#include "src/frame/scene_log.hpp"

#include <string>

#include "qox/globals/fun/print.hpp"

namespace app {

void logScene(std::string_view name, std::string_view phase) {
  f_print(std::string("| ") + std::string(name) + " | " + std::string(phase) + " --");
}

void fun_goScene(std::string_view name, SceneParams params) {
  goToScene(name.empty() ? kFallbackScene : name, std::move(params));
}

bool isStartFlow(std::string_view scene) { return scene == kSplashScene || scene == kConsentScene; }

}  // namespace app
