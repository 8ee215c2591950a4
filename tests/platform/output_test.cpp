/*
 * Checks what reaches the screen or a file beyond plain fills: clipping, margins, captures,
 * particles and effect kernels. Each test builds a list of items, draws or captures it, and
 * compares single pixels on both sides of an expected edge. The colours are mostly pure, so one
 * channel is enough to tell which item was drawn.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "render_fixture.hpp"

namespace testing_support {
namespace {

using platform::Color;
using platform::FillEffect;
using platform::ImageFill;
using platform::ItemKind;
using platform::ParticleQuad;

class OutputTest : public RenderTest {};

TEST_F(OutputTest, ClipKeepsDrawingInsideItsArea) {
  auto list = screenList();
  // The four numbers are the left, top, right and bottom edges, not a width and height: column 39
  // is drawn and column 40 is not. The right and bottom edges themselves lie outside.
  list.clips.push_back({20, 10, 40, 30});
  auto clipped = rectItem(0, 0, kWidth, kHeight, Color::hex(0xff0000));
  // An index into list.clips, here the one entry just added.
  clipped.clip = 0;
  list.items.push_back(clipped);
  draw(list);
  EXPECT_EQ(at(20, 10).r, 255);
  EXPECT_EQ(at(39, 29).r, 255);
  EXPECT_EQ(at(19, 10).r, 0);
  EXPECT_EQ(at(40, 29).r, 0);
  EXPECT_EQ(at(30, 30).r, 0);
}

TEST_F(OutputTest, ScreenAreaFillsTheWholeTargetMarginsIncluded) {
  auto list = screenList();
  list.screen = {-12, 0, 36, 32};  // A margin of 12 units on the left, at 2 pixels a unit.
  list.items.push_back(rectItem(-12, 0, 12, 32, Color::hex(0x00ff00)));
  list.items.push_back(rectItem(0, 0, 1, 1, Color::hex(0xff0000)));
  draw(list);
  EXPECT_EQ(at(0, 0).g, 255) << "the margin is drawn";
  // 12 units at 2 pixels make columns 0 to 23, so this is the margin's last column, in the bottom
  // row.
  EXPECT_EQ(at(23, 63).g, 255);
  EXPECT_EQ(at(24, 0).r, 255) << "content x 0 lies past the margin";
  // The red box of one unit covers pixels 24 and 25 across and 0 and 1 down; (26, 2) is the first
  // pixel past its corner.
  EXPECT_EQ(at(25, 1).r, 255);
  EXPECT_EQ(at(26, 2).r, 0);
}

TEST_F(OutputTest, CaptureWritesTheAreaOnAClearBackground) {
  auto list = screenList();
  list.items.push_back(rectItem(10, 10, 10, 5, Color::hex(0x0000ff)));
  const std::string file = (scratch() / "captured.png").string();
  // The area runs from (10, 10) to (30, 20), which is 20 by 10 units, and at scale 2 gives a
  // picture of 40 by 20.
  ASSERT_TRUE(renderer().capture(list, {10, 10, 30, 20}, 2, file));
  std::ifstream stream(file, std::ios::binary);
  const auto decoded = platform::png::decode(std::string((std::istreambuf_iterator<char>(stream)), {}));
  ASSERT_TRUE(std::holds_alternative<platform::png::Pixels>(decoded));
  const auto& pixels = std::get<platform::png::Pixels>(decoded);
  // Checked with ASSERT because texel below counts on rows of 40 pixels and would otherwise read
  // at wrong places.
  ASSERT_EQ(pixels.width, 40);
  ASSERT_EQ(pixels.height, 20);
  const auto texel = [&](int x, int y) { return &pixels.rgba[(std::size_t(y) * 40 + x) * 4]; };
  EXPECT_EQ(texel(0, 0)[2], 255);
  EXPECT_EQ(texel(0, 0)[3], 255);
  // The blue box of 10 by 5 units becomes 20 by 10 pixels, so (19, 9) is its last one, and (20, 0)
  // and (0, 10) are the first beyond it.
  EXPECT_EQ(texel(19, 9)[2], 255);
  EXPECT_EQ(texel(20, 0)[3], 0) << "clear where nothing is drawn";
  EXPECT_EQ(texel(0, 10)[3], 0);

  // An area without width and a folder that does not exist must both be answered with false.
  EXPECT_FALSE(renderer().capture(list, {0, 0, 0, 10}, 1, file));
  EXPECT_FALSE(renderer().capture(list, {0, 0, 10, 10}, 1, (scratch() / "no/such/folder.png").string()));
}

TEST_F(OutputTest, ParticlesBlendWithTheirFactors) {
  writePicture("spark.png", 8, 8, Rgba8{255, 255, 255, 255});
  // The first two lie on the same spot so that they add up. The third, with alpha 0, is moved by
  // the item's 20 to x 50, over the blue box.
  const std::vector<ParticleQuad> sparks{{.x = 0, .y = 0, .size = 10, .color = Color{1, 0, 0, 0.5}},
                                         {.x = 0, .y = 0, .size = 10, .color = Color{1, 0, 0, 0.5}},
                                         {.x = 30, .y = 0, .size = 10, .color = Color{1, 0, 0, 0}}};
  auto list = screenList();
  list.items.push_back(rectItem(40, 0, 40, 40, Color::hex(0x0000ff)));
  list.items.push_back({.kind = ItemKind::Particles,
                        .toContent = {.tx = 20, .ty = 20},
                        .particles = sparks,
                        .particleTexture = "spark.png",
                        .blendSource = 770,
                        .blendDestination = 1});
  draw(list);
  // Red at half alpha twice over gives 0.5 + 0.5 = 1, which is 255; ordinary blending would stop
  // at three quarters.
  EXPECT_NEAR(at(20, 20).r, 255, 1) << "two additive halves";
  EXPECT_EQ(at(50, 20).r, 0) << "a clear particle leaves what is beneath";
  EXPECT_EQ(at(50, 20).b, 255);
}

TEST_F(OutputTest, EffectKernelsReadTheTimeAndTheTexture) {
  // Brightens in proportion to the time, through a value passed from one kernel to the other.
  const FillEffect glow{.name = "glow",
                        .vertexKernel =
                            "varying float lift;\n"
                            "vec4 effectPosition(vec4 p) { lift = fw_time * 0.25; return p; }\n",
                        .fragmentKernel =
                            "varying float lift;\n"
                            "vec4 effectColor(vec4 t) { return vec4(t.rgb + lift * t.a, t.a); }\n",
                        .isTimed = true};
  ASSERT_TRUE(renderer().registerEffect(glow));
  writePicture("grey.png", 8, 8, Rgba8{100, 100, 100, 255});
  const platform::Fill fill = ImageFill{"grey.png"};
  auto list = screenList();
  auto box = rectItem(0, 0, 20, 20, {});
  box.fill = &fill;
  box.effect = "glow";
  list.items.push_back(box);
  draw(list);
  EXPECT_NEAR(at(10, 10).r, 100, 1);
  list.seconds = 1;
  draw(list);
  // After one second lift is 0.25, or 63.75 of 255, and 100 + 63.75 rounds to 164. The picture is
  // opaque, so t.a does not lessen it.
  EXPECT_NEAR(at(10, 10).r, 164, 1);

  // The kernel is not valid shader code. Registering it must return false and leave a line that
  // names the effect.
  EXPECT_FALSE(renderer().registerEffect({.name = "broken", .fragmentKernel = "vec4 effectColor(vec4 t) { oops }"}));
  ASSERT_FALSE(console.empty());
  EXPECT_NE(console.back().find("\"broken\" does not compile"), std::string::npos);
}

}  // namespace
}  // namespace testing_support
