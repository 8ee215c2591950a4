#include "src/app.hpp"

namespace app {

App::App(platform::Platform platform, const LaunchOptions& options)
    : engine_(std::move(platform),
              {.contentSize = {config::kContentWidth, config::kContentHeight}, .seed = options.seed}) {
  config::settings() = options.settings;
}

void App::go(const std::string& scene) { engine::scenes::go({.name = scene}); }

}  // namespace app
