#include "src/app.hpp"

namespace app {

App::App(platform::Platform platform, const LaunchOptions& options)
    : engine_(std::move(platform),
              {.contentSize = {config::kContentWidth, config::kContentHeight}, .seed = options.seed}) {
  config::settings() = options.settings;
}

}  // namespace app
