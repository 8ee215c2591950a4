// A busy screen on Mesa's software GL: two full-screen backgrounds, 300 sprites and 1,000 particles at 960x640.
// Fill rate decides what this costs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "platform/desktop/headless.hpp"

namespace {

using namespace platform;
namespace fs = std::filesystem;

constexpr int kWidth = 960, kHeight = 640;

// `paint` gives red, green, blue and alpha for a pixel as whole numbers. They are narrowed to a
// byte each, so they must lie within 0 to 255.
void writePicture(const fs::path& file, int width, int height, auto paint) {
  png::Pixels pixels{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto [r, g, b, a] = paint(x, y);
      pixels.rgba.insert(pixels.rgba.end(), {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(a)});
    }
  }
  png::write(file.string(), pixels);
}

// A round blob that fades out, in a clear square of `side`.
auto blob(int side, double solidness) {
  return [side, solidness](int x, int y) {
    // Distance from the centre as a share of the radius, which is 0.4 of the side: 51.2 for a side
    // of 128, leaving a clear margin. The added 0.5 measures from the middle of the pixel.
    const double d = std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0) / (side * 0.4);
    // Solid up to `solidness`, then fading evenly to nothing at the rim. With 0.9, a distance of
    // 0.95 gives 0.05 / 0.1, half of 255, so 127. `solidness` must stay below 1, or the divisor is
    // zero.
    const int alpha = d >= 1 ? 0 : int(255 * std::min(1.0, (1 - d) / (1 - solidness)));
    return std::array<int, 4>{255, 255, 255, alpha};
  };
}

// Owns the picture files and all that the draw list refers to. The items point at the fills held
// here, so a Scene must stay where it was built for as long as its list is drawn.
struct Scene {
  fs::path folder = fs::temp_directory_path() / ("fablewick-renderer-bench-" + std::to_string(::getpid()));
  // Members are initialised in the order they are declared, so `folder` has to stand above this.
  Files files{(folder / "d").string(), (folder / "s").string(), folder.string()};
  Fill sky = ImageFill{"sky.png"}, hills = ImageFill{"hills.png"}, sprite = ImageFill{"sprite.png"};
  std::vector<ParticleQuad> sparks;
  DrawList list{.screen = {0, 0, kWidth, kHeight}};

  Scene() {
    fs::create_directories(folder);
    writePicture(folder / "sky.png", kWidth, kHeight, [](int x, int y) {
      return std::array<int, 4>{x % 256, y % 256, 200, 255};
    });
    writePicture(folder / "hills.png", kWidth, kHeight, [](int x, int y) {
      // Solid below a wavy edge that runs between 240 and 360 down, and clear above it, where the
      // sky shows through.
      return std::array<int, 4>{40, 160, 60, y > 300 + 60 * std::sin(x / 80.0) ? 255 : 0};
    });
    writePicture(folder / "sprite.png", 128, 128, blob(128, 0.9));
    writePicture(folder / "spark.png", 32, 32, blob(32, 0.2));

    // A fixed seed, so that repeated runs draw the same screen.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto fullScreen = [](const Fill& fill) {
      return DrawItem{
          .toContent = {.tx = kWidth / 2.0, .ty = kHeight / 2.0}, .width = kWidth, .height = kHeight, .fill = &fill};
    };
    list.items.push_back(fullScreen(sky));
    list.items.push_back(fullScreen(hills));
    for (int i = 0; i < 300; ++i) {
      const double turn = unit(random) * 6.28, scale = 0.5 + unit(random) * 0.5;
      // A turn and a scale in one matrix, then the place. At turn 0 and scale 0.5 it begins 0.5,
      // 0, 0, 0.5, and the sprite of 128 is drawn 64 wide.
      list.items.push_back({.toContent = {std::cos(turn) * scale, std::sin(turn) * scale, -std::sin(turn) * scale,
                                          std::cos(turn) * scale, unit(random) * kWidth, unit(random) * kHeight},
                            .width = 128,
                            .height = 128,
                            .fill = &sprite,
                            .color = {unit(random), unit(random), 1, 1}});
    }
    for (int i = 0; i < 1000; ++i) {
      sparks.push_back({.x = unit(random) * kWidth,
                        .y = unit(random) * kHeight,
                        .size = 16 + unit(random) * 24,
                        .rotation = unit(random) * 360,
                        .color = {1, 0.8, 0.3, 0.6}});
    }
    // All the sparks go in as one item. This blending adds each spark's colour, weighted by its
    // alpha, to what is already there, so overlaps grow brighter.
    list.items.push_back({.kind = ItemKind::Particles,
                          .particles = sparks,
                          .particleTexture = "spark.png",
                          .blendSource = GL_SRC_ALPHA,
                          .blendDestination = GL_ONE});
  }
  ~Scene() {
    // With an error code the removal reports failure instead of throwing, which in a destructor
    // would end the program.
    std::error_code error;
    fs::remove_all(folder, error);
  }
};

void busyScreen(benchmark::State& state) {
  Scene scene;
  auto opened = HeadlessScreen::open(
      scene.files, [](std::string_view) {}, kWidth, kHeight);
  if (!std::holds_alternative<std::unique_ptr<HeadlessScreen>>(opened)) {
    state.SkipWithError(std::get<std::string>(opened).c_str());
    return;
  }
  auto& renderer = std::get<std::unique_ptr<HeadlessScreen>>(opened)->graphics();
  renderer.draw(scene.list);  // Decodes and uploads the pictures.
  glFinish();
  for (auto _ : state) {
    renderer.draw(scene.list);
    // GL may return before the drawing is done; without this wait the time would cover little more
    // than handing over the commands.
    glFinish();
  }
  state.counters["drawCalls"] = renderer.lastDrawCalls();
}
// Wall-clock time, because a software GL can draw on threads of its own, whose work the calling
// thread's CPU time would leave out.
BENCHMARK(busyScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
