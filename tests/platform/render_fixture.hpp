#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/headless.hpp"

namespace testing_support {

struct Rgba8 {
  int r = 0, g = 0, b = 0, a = 0;
};

// A headless screen of 96 by 64 pixels showing content 0..96 by 0..64, over a resource folder that each test fills
// with the pictures it makes. The screen is made once for the suite.
class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 96, kHeight = 64;

  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  platform::render::Renderer& renderer() { return screen_->graphics(); }
  static std::filesystem::path resources() { return folder_ / "resources"; }
  static std::filesystem::path scratch() { return folder_; }

  // Writes a picture of one colour (straight RGBA, 0-255), or of a colour per pixel by `paint(x, y)`.
  static void writePicture(const std::string& path, int width, int height, Rgba8 colour);
  static void writePicture(const std::string& path, int width, int height, Rgba8 (*paint)(int x, int y));

  // A fresh list over the whole screen on black.
  platform::DrawList screenList() const;

  // Draws and keeps the pixels.
  void draw(const platform::DrawList& list);
  Rgba8 at(int x, int y) const;

  std::vector<std::string> console;

 private:
  static inline std::filesystem::path folder_;
  static inline std::unique_ptr<platform::Files> files_;
  static inline std::unique_ptr<platform::HeadlessScreen> screen_;
  static inline std::vector<std::string>* console_ = nullptr;
  platform::png::Pixels pixels_;
};

// A rectangle item of the given content box and colour.
platform::DrawItem rectItem(double x, double y, double width, double height, platform::Color colour);

}  // namespace testing_support
