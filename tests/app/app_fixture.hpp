/*
 * Runs the whole app inside a test, on a fake platform that provides the device, the files and the
 * console. A test calls start() before anything that reaches the app or its engine, moves time
 * with frames() or wait(), and then looks at the app or at what the fake recorded.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "src/app.hpp"
#include "src/names.hpp"
#include "support/fake_platform.hpp"

namespace app {

// The app started on the fake platform, as often as a test likes, over the same stored files.
class AppTest : public ::testing::Test {
 protected:
  // Destroys the old app before building the new one, so two never run at once. Changes to
  // screenPixels take effect here.
  void start(const LaunchOptions& options = {}) {
    app_.reset();
    platform::Platform platform = fake.platform();
    platform.screenPixels = screenPixels;
    app_.emplace(platform, options);
  }

  App& app() { return *app_; }
  engine::Engine& engine() { return app_->engine(); }
  void frames(int count) {
    for (int frame = 0; frame < count; ++frame) engine().step();
  }
  // Rounds up to whole frames, so no less than the time asked for passes.
  void wait(engine::Millis time) { frames(static_cast<int>(std::ceil(time / engine::kFrameTime))); }
  bool key(engine::KeyPhase phase, std::string name) {
    return engine().key({.phase = phase, .keyName = std::move(name)});
  }

  std::filesystem::path document(std::string_view name) const { return fake.document(name); }
  void put(std::string_view name, std::string_view bytes) const { fake.put(name, bytes); }
  std::optional<std::string> contents(std::string_view name) const { return fake.contents(name); }
  int consoleLinesWith(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        fake.console, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }

  // Declared before app_, so the app is destroyed before the platform it runs on.
  testing_support::FakePlatform fake;
  platform::Extent screenPixels{960, 640};

 private:
  std::optional<App> app_;
};

}  // namespace app
