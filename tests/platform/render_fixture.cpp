/*
 * Shares one temporary folder and one headless screen among a suite's tests, and gives them
 * helpers to write pictures, draw a list and read pixels back. The suite's setup opens the screen,
 * and SetUp skips the test if there is none. Pixels are read once per draw and kept, so at() tells
 * of the latest draw() and needs one before it.
 */
#include "render_fixture.hpp"

#include <unistd.h>

namespace testing_support {

namespace fs = std::filesystem;

void RenderTest::SetUpTestSuite() {
  // The process id keeps test programs that run at the same time out of each other's folders.
  folder_ = fs::temp_directory_path() / ("fablewick-render-" + std::to_string(::getpid()));
  fs::create_directories(folder_ / "resources");
  files_ = std::make_unique<platform::Files>((folder_ / "documents").string(), (folder_ / "support").string(),
                                             resources().string());
  auto screen = platform::HeadlessScreen::open(
      *files_,
      [](std::string_view line) {
        // The screen outlives the single test, so its lines go through a pointer that SetUp aims
        // at the current test's console; until the first SetUp it is null and lines are dropped.
        if (console_) console_->emplace_back(line);
      },
      kWidth, kHeight);
  if (auto* made = std::get_if<std::unique_ptr<platform::HeadlessScreen>>(&screen))
    screen_ = std::move(*made);
  else
    std::cerr << "No headless GL: " << std::get<std::string>(screen) << "\n";
}

void RenderTest::TearDownTestSuite() {
  // The screen was opened on a reference to the files, so it goes first.
  screen_.reset();
  files_.reset();
  std::error_code error;
  // With an error code given, a folder that cannot be removed does not throw out of the teardown.
  fs::remove_all(folder_, error);
}

void RenderTest::SetUp() {
  if (!screen_) GTEST_SKIP() << "No OpenGL ES 2 context can be had here, not even through SDL's offscreen driver";
  console_ = &console;
}

void RenderTest::writePicture(const std::string& path, int width, int height, Rgba8 colour) {
  platform::png::Pixels pixels{width, height, {}};
  for (int i = 0; i < width * height; ++i) {
    pixels.rgba.insert(pixels.rgba.end(), {std::uint8_t(colour.r), std::uint8_t(colour.g), std::uint8_t(colour.b),
                                           std::uint8_t(colour.a)});
  }
  fs::create_directories((resources() / path).parent_path());
  // The write answers with an error text; an empty one means success.
  ASSERT_EQ(platform::png::write((resources() / path).string(), pixels), "");
}

void RenderTest::writePicture(const std::string& path, int width, int height, Rgba8 (*paint)(int x, int y)) {
  platform::png::Pixels pixels{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgba8 c = paint(x, y);
      pixels.rgba.insert(pixels.rgba.end(),
                         {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), std::uint8_t(c.a)});
    }
  }
  fs::create_directories((resources() / path).parent_path());
  ASSERT_EQ(platform::png::write((resources() / path).string(), pixels), "");
}

platform::DrawList RenderTest::screenList() const {
  return {.screen = {0, 0, kWidth, kHeight}, .background = {0, 0, 0, 1}};
}

void RenderTest::draw(const platform::DrawList& list) {
  renderer().draw(list);
  pixels_ = renderer().readScreen();
}

Rgba8 RenderTest::at(int x, int y) const {
  // Four bytes per pixel, row by row: (10, 20) on a width of 96 starts at byte (20 * 96 + 10) * 4
  // = 7720.
  const auto* p = &pixels_.rgba[(std::size_t(y) * pixels_.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

platform::DrawItem rectItem(double x, double y, double width, double height, platform::Color colour) {
  // The item's origin is the centre of its box, so a box at (10, 20) of 30 by 10 is moved to (25,
  // 25).
  return {.kind = platform::ItemKind::Rect,
          .toContent = {.tx = x + width / 2, .ty = y + height / 2},
          .width = width,
          .height = height,
          .color = colour};
}

}  // namespace testing_support
