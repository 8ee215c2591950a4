/*
 * Fills a box with a picture, a gradient or two pictures combined, and judges the result by pixels
 * read back with at(). The tests that use pictures write them first, name them in a fill, draw,
 * then look at points well inside or just outside the box. Where a picture is measured or cannot
 * be read, imageSize() and the lines gathered in console are checked as well. The last test makes
 * a renderer of its own, because it needs a small texture budget.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "render_fixture.hpp"

namespace testing_support {
namespace {

using platform::Color;
using platform::CompositeFill;
using platform::CompositeMode;
using platform::Direction;
using platform::Fill;
using platform::GradientFill;
using platform::ImageFill;

class FillsTest : public RenderTest {
 protected:
  // Draws a 40 by 40 box at (20, 12) with the fill, on black.
  void drawFilled(const Fill& fill, Color colour = {}, double pixelsPerUnit = 1) {
    // Dividing every length by the density keeps the box on the same pixels: at 1.5 it is 26.67
    // units wide, which is 40 pixels again. So (40, 32) is the middle of the box in every test
    // that draws through here.
    auto list = screenList();
    list.screen = {0, 0, kWidth / pixelsPerUnit, kHeight / pixelsPerUnit};
    auto box = rectItem(20 / pixelsPerUnit, 12 / pixelsPerUnit, 40 / pixelsPerUnit, 40 / pixelsPerUnit, colour);
    // The item holds only a pointer, so the fill must live until draw returns. A temporary passed
    // by a test does, since it lasts to the end of the calling statement.
    box.fill = &fill;
    list.items.push_back(box);
    draw(list);
  }
};

TEST_F(FillsTest, ColourMultipliesAnImage) {
  writePicture("tint.png", 8, 8, Rgba8{255, 128, 64, 255});
  // Only red is halved: 255 times 0.5 is 127.5, hence 128 give or take 1. Green and blue are
  // multiplied by 1 and keep the picture's 128 and 64.
  drawFilled(ImageFill{"tint.png"}, Color{0.5, 1, 1, 1});
  EXPECT_NEAR(at(40, 32).r, 128, 1);
  EXPECT_NEAR(at(40, 32).g, 128, 1);
  EXPECT_NEAR(at(40, 32).b, 64, 1);
  // Column 10 lies left of the box, which begins at 20, and keeps the black background.
  EXPECT_EQ(at(10, 32).r, 0);
}

TEST_F(FillsTest, ClearMarginOfAPictureStaysClear) {
  writePicture("dot.png", 16, 16, [](int x, int y) {
    // An opaque red square of 4 by 4 texels in a margin that is green but has alpha 0. If the
    // colour of a clear texel leaked into the blend, the margin would show green.
    return x >= 6 && x < 10 && y >= 6 && y < 10 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 255, 0, 0};
  });
  drawFilled(ImageFill{"dot.png"});
  EXPECT_EQ(at(40, 32).r, 255);
  EXPECT_EQ(at(22, 14).g, 0) << "a clear texel adds nothing, its colour included";
}

TEST_F(FillsTest, ShrunkPictureIsAveragedNotAliased) {
  writePicture("stripes.png", 64, 64, [](int x, int) {
    // Columns alternate between black and white. Shrunk from 64 texels to 16 pixels, each pixel
    // covers four columns, two of each, so the average is 127.5; picking single texels would give
    // 0 or 255 instead.
    return x % 2 ? Rgba8{255, 255, 255, 255} : Rgba8{0, 0, 0, 255};
  });
  auto list = screenList();
  const Fill fill = ImageFill{"stripes.png"};
  auto small = rectItem(10, 10, 16, 16, {});
  small.fill = &fill;
  list.items.push_back(small);
  draw(list);
  // The box covers columns 10 to 25; its two outermost columns are left out.
  for (int x = 11; x < 25; ++x) EXPECT_NEAR(at(x, 18).r, 128, 16) << x;
}

struct GradientCase {
  Direction direction;
  int fromX, fromY, toX, toY;  // Pixels next to where the first colour is and where the second is.
};

TEST_F(FillsTest, GradientRunsFromTheFirstColourToTheSecond) {
  // The box covers columns 20 to 59 and rows 12 to 51, so these points are its outermost pixels
  // along the direction of the gradient.
  const GradientCase cases[] = {{Direction::Down, 40, 12, 40, 51},
                                {Direction::Up, 40, 51, 40, 12},
                                {Direction::Right, 20, 32, 59, 32},
                                {Direction::Left, 59, 32, 20, 32}};
  for (const auto& c : cases) {
    drawFilled(GradientFill{Color::hex(0xff0000), Color::hex(0x0000ff), c.direction});
    // The centre of an outermost pixel lies half a pixel into 40, about 1.25% of the way. An even
    // blend gives red near 252 and blue near 3 there, which the bounds of 245 and 10 allow for.
    EXPECT_GT(at(c.fromX, c.fromY).r, 245) << int(c.direction);
    EXPECT_LT(at(c.fromX, c.fromY).b, 10) << int(c.direction);
    EXPECT_GT(at(c.toX, c.toY).b, 245) << int(c.direction);
    // The middle tells a gradual blend from a hard change of colour: both channels should be about
    // half there.
    EXPECT_NEAR(at(40, 32).r, 128, 8) << int(c.direction);
  }
}

TEST_F(FillsTest, CompositeCombinesTwoPictures) {
  writePicture("first.png", 8, 8, Rgba8{200, 100, 50, 255});
  writePicture("second.png", 8, 8, Rgba8{100, 200, 100, 255});
  // The colours are chosen so that a sum passes 255 and a difference falls below 0, which shows
  // the clamping at both ends.
  struct Case {
    CompositeMode mode;
    Rgba8 expected;
  };
  // For Add, 200 + 100 stops at 255 and 50 + 100 is 150. For Multiply, 200 × 100 / 255 is about 78
  // and 50 × 100 / 255 about 20. For Subtract, the second is taken from the first: 200 - 100 is
  // 100, and 100 - 200 stops at 0. The fourth number is not compared below.
  const Case cases[] = {{CompositeMode::Add, {255, 255, 150, 255}},
                        {CompositeMode::Multiply, {78, 78, 20, 255}},
                        {CompositeMode::Subtract, {100, 0, 0, 0}}};
  for (const auto& c : cases) {
    drawFilled(CompositeFill{"first.png", "second.png", c.mode});
    EXPECT_NEAR(at(40, 32).r, c.expected.r, 2) << int(c.mode);
    EXPECT_NEAR(at(40, 32).g, c.expected.g, 2) << int(c.mode);
    EXPECT_NEAR(at(40, 32).b, c.expected.b, 2) << int(c.mode);
  }
}

TEST_F(FillsTest, DenseSiblingIsDrawnFromOneAndAHalfPixelsPerUnit) {
  // The two files differ in colour, so one pixel tells which was drawn: red for the plain one,
  // green for the dense one.
  writePicture("badge.png", 10, 6, Rgba8{255, 0, 0, 255});
  writePicture("badge@2x.png", 20, 12, Rgba8{0, 255, 0, 255});
  ASSERT_TRUE(renderer().imageSize("badge.png"));
  // The size stays that of the plain file even with a sibling of 20 by 12 beside it, so layout
  // does not depend on the density.
  EXPECT_EQ(renderer().imageSize("badge.png")->width, 10);
  EXPECT_EQ(renderer().imageSize("badge.png")->height, 6);
  // 1.4 and 1.5 stand on either side of the switch, and 1.5 itself already takes the dense file.
  drawFilled(ImageFill{"badge.png"}, {}, 1.4);
  EXPECT_EQ(at(40, 32).r, 255);
  drawFilled(ImageFill{"badge.png"}, {}, 1.5);
  EXPECT_EQ(at(40, 32).g, 255);
  EXPECT_EQ(at(40, 32).r, 0);
}

TEST_F(FillsTest, APictureOfTheDocumentsIsNamedByItsPrefixAndNeverTakenFromTheResources) {
  // writePicture puts its file among the resources, so the picture is moved from there to the
  // documents folder.
  writePicture("saved.png", 12, 10, Rgba8{0, 0, 255, 255});
  std::filesystem::create_directories(scratch() / "documents");
  std::filesystem::rename(resources() / "saved.png", scratch() / "documents" / "saved.png");
  writePicture("saved@2x.png", 24, 20, Rgba8{255, 0, 0, 255});  // A resource sibling: not the saved one's.
  const std::string saved = std::string(platform::kDocumentsPicture) + "saved.png";
  ASSERT_TRUE(renderer().imageSize(saved));
  EXPECT_EQ(renderer().imageSize(saved)->width, 12);
  EXPECT_EQ(renderer().imageSize(saved)->height, 10);
  // At this density a resource would give way to its @2x sibling. Blue shows that the stored file
  // was drawn, red would mean the sibling was.
  drawFilled(ImageFill{saved}, {}, 1.5);
  EXPECT_EQ(at(40, 32).b, 255);
  EXPECT_EQ(at(40, 32).r, 0);
}

TEST_F(FillsTest, AResourceIsMeasuredOnceAndAStoredPictureEachTime) {
  // The resources do not change while the app runs; a stored photo is taken again whenever a child likes.
  std::filesystem::create_directories(scratch() / "documents");
  const std::string photo = std::string(platform::kDocumentsPicture) + "photo.png";
  // Replaces both files with new ones of the given size: the photo by a rename over the old one in
  // the documents, the resource by writing it again in place.
  const auto store = [&](int width, int height) {
    writePicture("photo.png", width, height, Rgba8{0, 0, 255, 255});
    std::filesystem::rename(resources() / "photo.png", scratch() / "documents" / "photo.png");
    writePicture("measured.png", width, height, Rgba8{255, 0, 0, 255});
  };
  store(12, 10);
  // Both must be measured before the files change, or there would be no earlier size of the
  // resource to keep.
  ASSERT_TRUE(renderer().imageSize(photo) && renderer().imageSize("measured.png"));
  store(30, 8);
  ASSERT_TRUE(renderer().imageSize(photo));
  EXPECT_EQ(renderer().imageSize(photo)->width, 30);
  EXPECT_EQ(renderer().imageSize(photo)->height, 8);
  // The file is 30 by 8 by now; 12 by 10 is the size remembered from the first question.
  EXPECT_EQ(renderer().imageSize("measured.png")->width, 12);
  EXPECT_EQ(renderer().imageSize("measured.png")->height, 10);
}

TEST_F(FillsTest, DamagedPicturesAreReportedAndLeftOut) {
  writePicture("whole.png", 32, 32, Rgba8{255, 0, 0, 255});
  std::ifstream whole(resources() / "whole.png", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(whole)), {});
  // The first half keeps the start of the file but loses its ending. The unnamed stream closes at
  // the end of the statement, so the bytes are on disk before anything reads them.
  std::ofstream(resources() / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  // Its ending intact, its compressed data spoilt.
  std::string spoilt = bytes;
  // In a PNG whose data chunk directly follows the header, the signature (8), the header chunk
  // (25) and the data chunk's length and type (8) come to 41 bytes. The last 16 are that chunk's
  // checksum (4) and the end chunk (12).
  for (std::size_t i = 41; i < spoilt.size() - 16; ++i) spoilt[i] = char(i * 7);
  std::ofstream(resources() / "spoilt.png", std::ios::binary) << spoilt;
  std::ofstream(resources() / "text.png") << "not a picture";

  EXPECT_FALSE(renderer().imageSize("cut.png"));
  EXPECT_FALSE(renderer().imageSize("text.png"));
  EXPECT_FALSE(renderer().imageSize("absent.png"));
  // Three files fail but only two lines come: the cut one and the text one are reported, the
  // absent one is not.
  ASSERT_EQ(console.size(), 2u) << "a missing picture is for the caller to report";
  EXPECT_NE(console[0].find("cut.png is truncated"), std::string::npos) << console[0];

  // Emptied so that the count below covers the spoilt picture alone.
  console.clear();
  for (int frame = 0; frame < 2; ++frame) drawFilled(ImageFill{"spoilt.png"});
  EXPECT_EQ(at(40, 32).r, 0);
  ASSERT_EQ(console.size(), 1u) << "reported once";
  EXPECT_NE(console[0].find("spoilt.png is damaged"), std::string::npos) << console[0];
}

TEST_F(FillsTest, PicturesNotDrawnLatelyGoWhenOverTheBudget) {
  const platform::Files files(scratch() / "d", scratch() / "s", resources());
  // Declared before the renderer, whose console callback writes to it by reference, and so
  // destroyed after it.
  std::vector<std::string> lines;
  // One picture with its mipmaps takes about 256 × 4/3 = 341 KiB, more than this budget of 300. So
  // a second cannot stay beside the first, while the one just drawn is held although it alone is
  // over.
  auto made = platform::render::Renderer::make({.files = files,
                                                .console = [&](std::string_view line) { lines.emplace_back(line); },
                                                .textureBudget = std::size_t{300} * 1024});
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<platform::render::Renderer>>(made));
  auto& small = *std::get<std::unique_ptr<platform::render::Renderer>>(made);
  ASSERT_TRUE(small.setScreen(kWidth, kHeight));
  writePicture("a.png", 256, 256, Rgba8{255, 0, 0, 255});  // 256 KiB and its mipmaps each.
  writePicture("b.png", 256, 256, Rgba8{0, 255, 0, 255});
  const auto drawPicture = [&](const char* path) {
    const Fill fill = ImageFill{path};
    auto list = screenList();
    auto box = rectItem(0, 0, 10, 10, {});
    box.fill = &fill;
    list.items.push_back(box);
    small.draw(list);
  };
  // What the renderer holds before any picture, so that the difference below is the cost of one.
  const std::size_t empty = small.textureBytes();
  drawPicture("a.png");
  const std::size_t one = small.textureBytes();
  EXPECT_GT(one - empty, 256u * 256 * 4);
  drawPicture("b.png");
  // Both pictures have the same size, so an equal total means that one took the other's place.
  EXPECT_EQ(small.textureBytes(), one) << "the one not drawn lately went";
  drawPicture("a.png");
  EXPECT_EQ(small.textureBytes(), one) << "and comes back when drawn again";
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace testing_support
