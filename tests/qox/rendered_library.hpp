#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "engine/engine.hpp"
#include "platform/desktop/headless.hpp"
#include "qox/load_qox.hpp"
#include "qox/qox.hpp"
#include "support/fake_platform.hpp"

namespace qox {

// The library loaded over the real renderer on a headless screen of 960 by 640, one pixel a content unit, with a
// backdrop of one colour over the whole screen. Skips the test where no OpenGL ES 2 context opens.
class RenderedLibrary : public ::testing::Test {
 protected:
  void openOver(const Color& backdrop) {
    auto opened = platform::HeadlessScreen::open(
        fake.files, [](std::string_view) {}, 960, 640);
    if (auto* made = std::get_if<std::unique_ptr<platform::HeadlessScreen>>(&opened)) screen = std::move(*made);
    if (!screen) GTEST_SKIP() << "No OpenGL ES 2 context: " << std::get<std::string>(opened);
    engine = std::make_unique<Engine>(platform::Platform{.screenPixels = {960, 640},
                                                         .console = [](std::string_view) {},
                                                         .graphics = screen->graphics(),
                                                         .audio = fake.audio,
                                                         .files = fake.files,
                                                         .network = fake.network,
                                                         .device = fake.device},
                                      EngineOptions{});
    loadQOX();
    newRect(stage(), 960, 640).at(480, 320).tinted(backdrop);
  }

  testing_support::FakePlatform fake;
  std::unique_ptr<platform::HeadlessScreen> screen;
  std::unique_ptr<Engine> engine;
};

}  // namespace qox
