// Pictures read and prepared on other threads ahead of their first draw: what is drawn is what a picture read at its
// first draw gives, and what is never drawn is let go.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <thread>

#include "platform/desktop/render/picture_loader.hpp"
#include "render_fixture.hpp"

namespace testing_support {
namespace {

using platform::Color;
using platform::Fill;
using platform::ImageFill;
using platform::render::PictureLoader;
using platform::render::Prepared;

// A loader whose pictures are one texel of the file name's length, made slowly, counting what it made.
struct Counted {
  std::atomic<int> made = 0;
  PictureLoader loader{[this](const std::string& file) -> PictureLoader::Made {
                         std::this_thread::sleep_for(std::chrono::milliseconds(5));
                         ++made;
                         if (file.starts_with("bad")) return std::string("cannot be read");
                         return Prepared{.picture = {.width = int(file.size()), .height = 1}};
                       },
                       2};
};

int widthOf(const PictureLoader::Made& made) { return std::get<Prepared>(made).picture.width; }

TEST(PictureLoader, GivesWhatWasAskedForOnceWhateverTheOrder) {
  Counted counted;
  const std::string files[] = {"a.png", "bb.png", "ccc.png", "dddd.png", "bad.png"};
  for (const std::string& file : files) counted.loader.ask(file);
  counted.loader.ask("a.png");  // Asked again while on its way: made once.
  for (int i = 4; i >= 0; --i) {
    const auto made = counted.loader.take(files[i]);
    ASSERT_TRUE(made) << files[i];
    if (files[i] == "bad.png") {
      EXPECT_EQ(std::get<std::string>(*made), "cannot be read");
    } else {
      EXPECT_EQ(widthOf(*made), int(files[i].size()));
    }
  }
  EXPECT_EQ(counted.made, 5);
  EXPECT_FALSE(counted.loader.take("a.png")) << "taken once";
  EXPECT_FALSE(counted.loader.take("never.png")) << "never asked for";
  EXPECT_EQ(counted.loader.waiting(), 0u);
}

TEST(PictureLoader, LetsGoOfWhatIsNotTakenInTime) {
  Counted counted;
  counted.loader.ask("kept.png");
  counted.loader.ask("dropped.png");
  ASSERT_TRUE(counted.loader.take("kept.png"));
  while (counted.loader.waiting() == 0) std::this_thread::yield();  // Until the other is made.
  for (int frame = 0; frame < 3; ++frame) counted.loader.letGoUntaken(3);
  EXPECT_EQ(counted.loader.waiting(), 1u) << "three frames old: still held";
  counted.loader.letGoUntaken(3);
  EXPECT_EQ(counted.loader.waiting(), 0u);
  EXPECT_FALSE(counted.loader.take("dropped.png"));
}

TEST(PictureLoader, HandsOverWhatIsMadeAndLeavesWhatCannotBeHadToBeTaken) {
  Counted counted;
  counted.loader.ask("bad.png");
  counted.loader.ask("good.png");
  while (counted.loader.waiting() < 2) std::this_thread::yield();
  const auto ready = counted.loader.takeReady();
  ASSERT_TRUE(ready);
  EXPECT_EQ(ready->first, "good.png");
  EXPECT_EQ(ready->second.picture.width, 8);
  EXPECT_FALSE(counted.loader.takeReady()) << "what cannot be had is for its drawer to tell of";
  EXPECT_FALSE(counted.loader.take("good.png")) << "handed over once";
  const auto bad = counted.loader.take("bad.png");
  ASSERT_TRUE(bad);
  EXPECT_EQ(std::get<std::string>(*bad), "cannot be read");
}

TEST(PictureLoader, GoesWithWorkStillQueued) {
  Counted counted;
  for (int i = 0; i < 50; ++i) counted.loader.ask("queued" + std::to_string(i) + ".png");
  // The loader's end must not wait for the queue, nor leave a thread behind: the sanitizers would say so.
}

class AskedAhead : public RenderTest {
 protected:
  // Draws the picture over the whole screen, after its size was asked for when `isAsked`.
  void drawWhole(const std::string& path, bool isAsked) {
    if (isAsked) {
      ASSERT_TRUE(renderer().imageSize(path));
    }
    const Fill fill = ImageFill{path};
    auto list = screenList();
    auto item = rectItem(0, 0, kWidth, kHeight, Color{});
    item.fill = &fill;
    list.items.push_back(item);
    draw(list);
  }

  // Asks for the picture as an image is made, then draws frames of nothing until it has been handed to the GPU.
  void handOver(const std::string& path) {
    draw(screenList());
    const std::size_t before = renderer().textureBytes();
    ASSERT_TRUE(renderer().imageSize(path));
    for (int frame = 0; frame < 2000 && renderer().textureBytes() == before; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      draw(screenList());
    }
    ASSERT_GT(renderer().textureBytes(), before) << "never handed over";
  }

  std::vector<Rgba8> pixels() const {
    std::vector<Rgba8> all;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) all.push_back(at(x, y));
    return all;
  }
};

// A ball of soft edges, drawn smaller than it is, so that the copies, the visible box and the outline all count.
Rgba8 ball(int x, int y) {
  const double dx = x - 150, dy = y - 100, distance = std::sqrt(dx * dx + dy * dy);
  const int alpha = distance < 60 ? 255 : distance < 90 ? int(255 * (90 - distance) / 30) : 0;
  return {x % 256, y % 256, 128, alpha};
}

TEST_F(AskedAhead, IsDrawnAsAPictureReadAtItsFirstDraw) {
  writePicture("ahead.png", 300, 200, ball);
  writePicture("late.png", 300, 200, ball);
  drawWhole("late.png", false);
  std::vector<Rgba8> late;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) late.push_back(at(x, y));
  drawWhole("ahead.png", true);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgba8 a = at(x, y), b = late[std::size_t(y) * kWidth + x];
      ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << x << "," << y;
    }
  }
}

TEST_F(AskedAhead, IsDrawnWhenHandedOverBeforeAsAPictureReadAtItsFirstDraw) {
  writePicture("handed.png", 300, 200, ball);
  writePicture("read.png", 300, 200, ball);
  drawWhole("read.png", false);
  const std::vector<Rgba8> read = pixels();
  handOver("handed.png");
  drawWhole("handed.png", false);
  const std::vector<Rgba8> handed = pixels();
  for (std::size_t i = 0; i < read.size(); ++i) {
    const Rgba8 a = handed[i], b = read[i];
    ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << i % kWidth << "," << i / kWidth;
  }
}

TEST_F(AskedAhead, IsLetGoWhenHandedOverAndNeverDrawn) {
  writePicture("unseen.png", 300, 200, ball);
  draw(screenList());
  const std::size_t before = renderer().textureBytes();
  handOver("unseen.png");
  for (int frame = 0; frame < 90; ++frame) draw(screenList());
  EXPECT_GT(renderer().textureBytes(), before) << "ninety frames: still held";
  draw(screenList());
  EXPECT_EQ(renderer().textureBytes(), before);
}

TEST_F(AskedAhead, ADamagedPictureIsToldOfOnceWhenDrawn) {
  writePicture("damaged.png", 40, 40, Rgba8{255, 0, 0, 255});
  // The header stands, so its size can be read, but the picture data is gone.
  const auto file = resources() / "damaged.png";
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::size_t data = bytes.find("IDAT");
  ASSERT_NE(data, std::string::npos);
  for (std::size_t i = data + 4; i < data + 20 && i < bytes.size(); ++i) bytes[i] = 0;
  std::ofstream(file, std::ios::binary) << bytes;
  drawWhole("damaged.png", true);
  drawWhole("damaged.png", true);
  int told = 0;
  for (const std::string& line : console) told += line.find("damaged.png") != std::string::npos;
  EXPECT_EQ(told, 1);
  EXPECT_EQ(at(40, 30).r, 0) << "left out";
}

}  // namespace
}  // namespace testing_support
