#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/engine.hpp"
#include "qox/load_qox.hpp"
#include "qox/qox.hpp"
#include "support/fake_platform.hpp"

namespace qox {

// A running engine on the fake platform with the library set up, and the documents folder at hand.
class QoxTest : public ::testing::Test {
 protected:
  QoxTest() { loadQOX(); }

  std::filesystem::path document(std::string_view name) const { return fake.document(name); }
  void put(std::string_view name, std::string_view bytes) const { fake.put(name, bytes); }
  std::optional<std::string> contents(std::string_view name) const { return fake.contents(name); }
  // A folder where a file should be: there, but no read of it succeeds.
  void makeUnreadable(std::string_view name) const { std::filesystem::create_directory(document(name)); }
  void writeDocument(std::string_view path, std::string_view bytes) {
    ASSERT_TRUE(fake.files.write(platform::Folder::Documents, path, bytes));
  }

  void frames(int count) {
    for (int frame = 0; frame < count; ++frame) engine.step();
  }
  void wait(Millis time) { frames(static_cast<int>(time / kFrameTime + 0.5)); }

  int consoleLinesWith(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        fake.console, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }

  testing_support::FakePlatform fake;
  engine::Engine engine{fake.platform(), {}};
};

}  // namespace qox
