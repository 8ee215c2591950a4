// Looks at the baked pictures of the hub, its menu, the start flow and the shared buttons and backgrounds, as the
// screens show them: named as the code asks, at their sizes, scrolling without a seam, white where code tints them,
// and with the cars' windows open over their icons.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tools/baker/manifest.hpp"
#include "tools/baker/surface.hpp"

namespace {

namespace fs = std::filesystem;

fs::path resources() {
  const char* folder = std::getenv("FABLEWICK_RESOURCES");
  return folder ? fs::path(folder) : fs::path("resources");
}

// A baked picture, read back with straight (not premultiplied) colours.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;

  explicit Pixels(const std::string& output) {
    baker::Surface surface(cairo_image_surface_create_from_png((resources() / output).c_str()));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return;
    width = cairo_image_surface_get_width(surface.get());
    height = cairo_image_surface_get_height(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    argb.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride +
                                                                  static_cast<std::ptrdiff_t>(x) * 4);
        const std::uint32_t a = p >> 24;
        auto channel = [&](int shift) { return a ? std::min<std::uint32_t>(255, ((p >> shift) & 255) * 255 / a) : 0; };
        argb[static_cast<size_t>(y) * width + x] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
      }
  }
  std::uint32_t at(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
  static int alpha(std::uint32_t p) { return static_cast<int>(p >> 24); }
};

baker::Manifest hubManifest() {
  std::ifstream in(fs::path(FABLEWICK_ASSETS) / "manifest/hub.manifest");
  std::stringstream text;
  text << in.rdbuf();
  baker::Manifest manifest;
  baker::readManifest(manifest, text.str(), "hub.manifest");
  return manifest;
}

std::string retinaName(const std::string& output) { return output.substr(0, output.size() - 4) + "@2x.png"; }

TEST(HubPictures, EveryPictureOfTheManifestIsBakedAtItsSize) {
  const baker::Manifest manifest = hubManifest();
  ASSERT_TRUE(manifest.errors.empty()) << manifest.errors.front();
  ASSERT_GT(manifest.pictures.size(), 50u);
  for (const auto& picture : manifest.pictures) {
    ASSERT_EQ(picture.size.rule, baker::Size::Rule::Canvas) << picture.where << ": the screens place these by size";
    const Pixels plain(picture.output);
    EXPECT_EQ(plain.width, picture.size.width) << picture.output;
    EXPECT_EQ(plain.height, picture.size.height) << picture.output;
    if (picture.treatment.retina) {
      const Pixels retina(retinaName(picture.output));
      EXPECT_EQ(retina.width, 2 * picture.size.width) << picture.output;
      EXPECT_EQ(retina.height, 2 * picture.size.height) << picture.output;
    }
  }
}

TEST(HubPictures, EveryNameTheScreensAskForIsBaked) {
  std::vector<std::string> names;
  // The train names each car's lesson by its icon, "icon_" + the scene + ".png"; the lesson menu has three more.
  for (const char* scene :
       {"u_01_05_0101", "mu_01_05_0001", "u_01_05_0010", "u_01_05_0105", "u_01_05_0011", "u_01_05_0106", "u_01_05_0107",
        "u_01_05_0108", "u_01_05_0102", "u_01_05_0103", "u_01_05_0104"})
    names.push_back(fmt::format("images/share/icon_{}.png", scene));
  for (int n = 31; n <= 40; ++n) names.push_back(fmt::format("images/share/bubble_{}.png", n));
  for (const char* name :
       {"bg_sky_440_2", "bg_mountain_1", "bg_tree_4",       "bg_land_1", "bg_grass_6",      "bg_grass_7", "bg_grass_1",
        "train_1",      "train_2",       "train_3",         "wheel_3",   "wheel_11",        "frame_1",    "frame_20",
        "frame_21",     "petals_26",     "petals_30",       "petals_31", "petals_32",       "arrow_30",   "cloud_10",
        "cloud_11",     "book_8",        "girl_eye_care_1", "bg_sea_2",  "bg_simple_wood_1"})
    names.push_back(fmt::format("images/share/{}.png", name));
  for (const char* name : {"gift_6", "gear_10", "btn_26", "btn_back_3", "btn_218", "arrow_2", "finger_4", "bg_sorvanta",
                           "bg_star_sky", "star_2", "star_5", "snowflake_8"})
    names.push_back(fmt::format("qox/qox_images/{}.png", name));
  names.push_back("particle/_s_fire.png");
  for (const auto& name : names) EXPECT_TRUE(fs::exists(resources() / name)) << name;
}

// A moving layer is a picture with mirrored copies beside it, moved by one pass and put back. The copies repeat
// every two shown widths; a picture that is its own mirror repeats every width. A pass must be a whole number of
// repeats, or the layer jumps when it is put back.
TEST(HubPictures, MovingSceneryComesBackToWhereItStarted) {
  struct Layer {
    const char* output;
    double xScale;
    double pass;
    bool ownMirror;
  };
  const Layer layers[] = {{"images/share/bg_mountain_1.png", 1, 1680, false},
                          {"images/share/bg_land_1.png", 1, 1680, false},
                          {"images/share/bg_grass_6.png", 2, 1680, true},
                          {"images/share/bg_grass_7.png", 2, 1680, true},
                          {"images/share/bg_grass_1.png", 2, 3363, false}};
  for (const auto& layer : layers) {
    const Pixels picture(layer.output);
    ASSERT_GT(picture.width, 0) << layer.output;
    const double repeat = picture.width * layer.xScale * (layer.ownMirror ? 1 : 2);
    const double passes = layer.pass / repeat;
    // The near grass cannot be exact in whole pixels (the pass is 4 x 840.75); one unit of jump is out of sight.
    EXPECT_LE(std::abs(passes - std::round(passes)) * repeat, 1.01) << layer.output;
    EXPECT_GE(std::round(passes), 1) << layer.output;
  }
}

TEST(HubPictures, TheMeadowLayersAreTheirOwnMirror) {
  for (const char* output : {"images/share/bg_grass_6.png", "images/share/bg_grass_7.png"}) {
    const Pixels picture(output);
    ASSERT_GT(picture.width, 0) << output;
    int wrong = 0;
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width / 2; ++x) {
        const std::uint32_t a = picture.at(x, y), b = picture.at(picture.width - 1 - x, y);
        for (int shift : {24, 16, 8, 0})
          if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > 40) {
            ++wrong;
            break;
          }
      }
    EXPECT_LT(wrong, picture.width * picture.height / 1000) << output;
  }
}

TEST(HubPictures, WhatCodeTintsIsWhiteOrLightGrey) {
  for (const char* output : {"images/share/arrow_30.png", "qox/qox_images/arrow_2.png", "particle/_s_fire.png"}) {
    const Pixels picture(output);
    ASSERT_GT(picture.width, 0) << output;
    int inked = 0;
    for (std::uint32_t p : picture.argb) {
      if (Pixels::alpha(p) < 128) continue;
      ++inked;
      for (int shift : {16, 8, 0}) ASSERT_GE(static_cast<int>((p >> shift) & 255), 0xd0) << output;
    }
    EXPECT_GT(inked, 0) << output;
  }
}

// A car's body lies over its lesson icon, which is centred 330 above the car's bottom edge and shows 125 across
// inside its frame. The window must stay open over all of it while the car breathes up to 1.05 times its height.
TEST(HubPictures, TheCarsWindowsStayOpenOverTheirIcons) {
  constexpr double kXScale = 0.72, kIconHeight = 330, kHalfOpening = 62.5;
  for (const char* output : {"images/share/train_2.png", "images/share/train_3.png"}) {
    const Pixels body(output);
    ASSERT_GT(body.width, 0) << output;
    const double shownWidth = body.width * kXScale;
    for (double breath : {1.0, 1.025, 1.05}) {
      int covered = 0;
      for (double sy = kIconHeight - kHalfOpening; sy <= kIconHeight + kHalfOpening; sy += 2)
        for (double sx = shownWidth / 2 - kHalfOpening; sx <= shownWidth / 2 + kHalfOpening; sx += 2) {
          const int x = static_cast<int>(sx / kXScale);
          const int y = static_cast<int>(body.height - sy / breath);
          if (Pixels::alpha(body.at(x, y)) > 0) ++covered;
        }
      EXPECT_EQ(covered, 0) << output << " at " << breath;
    }
  }
}

}  // namespace
