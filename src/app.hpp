#pragma once

#include <string>

#include "config.hpp"
#include "engine/ads/local_ads.hpp"
#include "engine/engine.hpp"
#include "src/ads/ad_layer.hpp"
#include "src/scene_table.hpp"

namespace app {

struct LaunchOptions {
  std::uint64_t seed = 1;
  std::string homeScene;  // Empty for the hub.
  config::Settings settings;
};

// One run of Fablewick. Constructing it starts the app, from the library's set-up to the way to the splash; whoever
// holds it then feeds the engine frames and events. A new App starts every global afresh.
class App {
 public:
  App(platform::Platform platform, const LaunchOptions& options);

  engine::Engine& engine() { return engine_; }
  platform::Ads& ads() { return ads_; }  // Test adverts of our own, as the desktop has no advertising network.
  AdLayer& adLayer() { return adLayer_; }

  // Changes scene as the hub does: by its go operation, with the params the hub was given.
  void go(const std::string& scene);

 private:
  SceneParams params_;  // What the start hands the splash; the start flow and the hub pass them on unchanged.
  engine::Engine engine_;
  engine::LocalAds ads_;   // Draws with the engine, so it comes after it and goes before it.
  AdLayer adLayer_{ads_};  // Set up by the splash.
};

}  // namespace app
