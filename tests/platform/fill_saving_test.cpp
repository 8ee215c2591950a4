#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/desktop/render/picture_shape.hpp"
#include "platform/desktop/render/png.hpp"
#include "render_fixture.hpp"

namespace testing_support {
namespace {

using platform::Color;
using platform::DrawItem;
using platform::DrawList;
using platform::Fill;
using platform::ImageFill;

// What the renderer leaves undrawn to save filling must leave the same pixels on the screen as drawing it all.
class FillSavingTest : public RenderTest {
 protected:
  static void SetUpTestSuite() {
    RenderTest::SetUpTestSuite();
    // A sky of a colour a pixel, and a veil of half-clear stripes over it.
    writePicture("sky.png", kWidth, kHeight, [](int x, int y) { return Rgba8{x * 2, y * 3, 200, 255}; });
    writePicture("veil.png", 32, 32, [](int x, int y) { return Rgba8{255, 255, 255, (x + y) % 3 ? 90 : 0}; });
    // A balloon: a round head on a thin string, the rest clear, reaching each edge of the picture.
    writePicture("balloon.png", 128, 256, [](int x, int y) {
      const double dx = x - 63.5, dy = y - 63.5;
      if (dx * dx + dy * dy < 64 * 64) return Rgba8{200, 40 + y / 4, 90, 255};
      if (y >= 115 && std::abs(x - 64 - 6 * std::sin(y / 12.0)) < 2) return Rgba8{220, 220, 230, 200};
      return Rgba8{0, 0, 0, 0};
    });
    // A kite that widens all the way down to the bottom corners.
    writePicture("kite.png", 256, 256, [](int x, int y) {
      return std::abs(x - 127.5) < 4 + y * 0.49 ? Rgba8{40 + x, 250 - y / 2, (x * y) % 256, 255} : Rgba8{0, 0, 0, 0};
    });
    // A ribbon from corner to corner, sloping gently down: its ring runs close along its edges, where the soft edge
    // a filled shape is drawn with must find nothing to fade.
    writePicture("ribbon.png", 256, 64, [](int x, int y) {
      return std::abs(y - 32 - 0.2 * (x - 128)) < 8 ? Rgba8{250 - x / 2, 80 + y, 200, 255} : Rgba8{};
    });
    // A star of five points in a faint glow, off centre and not the same upside down, clear around it.
    writePicture("star.png", 64, 64, [](int x, int y) {
      const double dx = x + 0.5 - 30, dy = y + 0.5 - 35, r = std::hypot(dx, dy);
      const double reach = 13 + 9 * std::cos(5 * std::atan2(dy, dx) + 1.57);
      if (r < reach) return Rgba8{255, 230 - y, 120 + x, 255};
      return r < reach + 4 || r < 16 ? Rgba8{255, 255, 255, 12 + x} : Rgba8{0, 0, 0, 0};
    });
  }

  // Every pixel of the screen as the last frame left it.
  std::vector<int> pixels() const {
    std::vector<int> all;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Rgba8 p = at(x, y);
        all.insert(all.end(), {p.r, p.g, p.b, p.a});
      }
    }
    return all;
  }

  // Every channel of every pixel within `levels` of the reference's, as the rasteriser's slopes across other
  // triangles may round it the other way, and blending rounds at each layer; the first that is not is told.
  static void expectWithin(const std::vector<int>& shown, const std::vector<int>& reference, int levels = 1) {
    ASSERT_EQ(shown.size(), reference.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      ASSERT_LE(std::abs(shown[i] - reference[i]), levels)
          << "at " << i / 4 % kWidth << ", " << i / 4 / kWidth << ", channel " << i % 4;
    }
  }

  // The list drawn into a picture, which never keeps a backdrop: the pixels the screen must show.
  std::vector<int> captured(const DrawList& list) {
    const auto file = scratch() / "captured.png";
    EXPECT_TRUE(renderer().capture(list, list.screen, 1, file.string()));
    const std::string bytes = readWhole(file);
    auto decoded = platform::png::decode(bytes);
    const auto& picture = std::get<platform::png::Pixels>(decoded);
    std::vector<int> all;
    for (std::size_t i = 0; i < picture.rgba.size(); ++i) all.push_back(picture.rgba[i]);
    return all;
  }

  static std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(FillSavingTest, StillItemsAtTheBottomAreDrawnOnceAndShowTheSame) {
  static const Fill sky = ImageFill{"sky.png"}, veil = ImageFill{"veil.png"};
  const auto listAt = [&](int frame, Color veilColour) {
    DrawList list = screenList();
    list.items.push_back(rectItem(0, 0, kWidth, kHeight, {0.1, 0.2, 0.3, 1}));
    list.items.push_back(rectItem(0, 0, kWidth, kHeight, {}));
    list.items.back().fill = &sky;
    list.items.push_back(rectItem(0, 0, kWidth, kHeight, veilColour));
    list.items.back().fill = &veil;
    list.items.push_back(rectItem(4, 4, 30, 20, {1, 1, 1, 0.7}));                   // Still too, over the scenery.
    list.items.push_back(rectItem(10 + frame * 1.25, 30, 12, 12, {1, 0, 0, 0.8}));  // Moving.
    return list;
  };
  double firstFill = 0;
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    // Halfway the veil changes colour: what was kept must go.
    const DrawList list = listAt(frame, frame < 5 ? Color{} : Color{1, 0.5, 0.5, 0.8});
    draw(list);
    const std::vector<int> shown = pixels();
    if (frame == 0) firstFill = renderer().lastFilledPixels();
    if (frame == 4) {
      EXPECT_GT(renderer().lastBackdropFill(), 0);
      EXPECT_LT(renderer().lastFilledPixels(), firstFill - 0.9 * kWidth * kHeight);
    }
    if (frame == 5) {
      EXPECT_EQ(renderer().lastBackdropFill(), 0);
    }
    ASSERT_EQ(shown, captured(list));
  }
}

TEST_F(FillSavingTest, AVeilOverTheWholeScreenIsLaidIntoWhatLiesUnderItAndLooksTheSame) {
  // A picture drawn into a file keeps every veil: the reference. On the screen a veil whose items under it all cover
  // by their alpha is not drawn; they are drawn as it would show them, within what blending rounds away at each of
  // the four layers of the deepest pixel, half a level each.
  static const Fill sky = ImageFill{"sky.png"}, stripes = ImageFill{"veil.png"}, balloon = ImageFill{"balloon.png"};
  const platform::ParticleQuad stars[] = {{.x = 30, .y = 30, .size = 40, .rotation = 20, .color = {1, 0.8, 0.6, 0.9}},
                                          {.x = 34, .y = 28, .size = 30, .rotation = 70, .color = {0.4, 1, 1, 1}}};
  const auto particles = [&](int destination) {
    return DrawItem{.kind = platform::ItemKind::Particles,
                    .particles = stars,
                    .particleTexture = "star.png",
                    .blendDestination = destination};
  };
  const auto picture = [](const Fill& fill, double x, double y, double width, double height, Color colour) {
    DrawItem item = rectItem(x, y, width, height, colour);
    item.fill = &fill;
    return item;
  };
  const DrawItem grey = rectItem(0, 0, kWidth, kHeight, {0.1, 0.1, 0.2, 0.3});
  const DrawItem cream = rectItem(-5, -5, kWidth + 10, kHeight + 10, {1, 0.95, 0.8, 0.45});
  const DrawItem teal = rectItem(0, 0, kWidth, kHeight, {0.1, 0.55, 0.5, 1});
  const DrawItem card = picture(balloon, 40, 2, 30, 60, {1, 1, 1, 1});
  DrawItem label = rectItem(6, 40, 40, 14, {0.9, 0.9, 0.1, 1});
  label.kind = platform::ItemKind::Text;
  label.text = "under";
  struct Case {
    const char* name;
    std::vector<DrawItem> items;
    int veilsDrawn;
  } cases[] = {
      {"over a sky, a stripe, light and words, under a card",
       {picture(sky, 0, 0, kWidth, kHeight, {1, 1, 1, 1}), picture(stripes, 10, 10, 50, 40, {1, 0.6, 0.6, 0.8}),
        particles(771), label, grey, card},
       0},
      {"two, over a colour the screen is cleared to",
       {teal, picture(stripes, 0, 0, kWidth, kHeight, {1, 1, 1, 1}), grey, cream, card},
       0},
      {"over half a sky and the background", {picture(sky, 0, 0, 50, kHeight, {1, 1, 1, 0.9}), cream}, 0},
      {"over light that is added, which it would dim where it is white",
       {picture(sky, 0, 0, kWidth, kHeight, {1, 1, 1, 1}), particles(1), particles(1), grey},
       1},
      {"under added light", {picture(sky, 0, 0, kWidth, kHeight, {1, 1, 1, 1}), grey, particles(1), card}, 0},
      {"short of an edge",
       {picture(sky, 0, 0, kWidth, kHeight, {1, 1, 1, 1}), rectItem(1, 0, kWidth, kHeight, {0, 0, 0, 0.3})},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list = screenList();
    list.items = c.items;
    draw(list);
    const std::span<const double> fill = renderer().lastItemFill();
    int veilsDrawn = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
      const DrawItem& item = list.items[i];
      if (item.kind == platform::ItemKind::Rect && !item.fill && item.color.a < 1 && fill[i] > 0.9 * kWidth * kHeight)
        ++veilsDrawn;
    }
    EXPECT_EQ(veilsDrawn, c.veilsDrawn);
    // The picture is drawn over a clear one: under the items, the background they would otherwise leave showing.
    DrawList reference = list;
    reference.items.insert(reference.items.begin(), rectItem(0, 0, kWidth, kHeight, list.background));
    expectWithin(pixels(), captured(reference), 3);
  }
}

TEST_F(FillSavingTest, AVeilWithAKeptBackdropLooksTheSame) {
  static const Fill sky = ImageFill{"sky.png"}, stripes = ImageFill{"veil.png"};
  const auto picture = [](const Fill& fill) {
    DrawItem item = rectItem(0, 0, kWidth, kHeight, {1, 1, 1, 1});
    item.fill = &fill;
    return item;
  };
  const DrawItem veil = rectItem(0, 0, kWidth, kHeight, {0.2, 0.1, 0, 0.4});
  struct Case {
    const char* name;
    std::vector<DrawItem> still;
    bool isVeilStill;
  } cases[] = {
      {"over the backdrop and a moving item, laid into both", {picture(sky), picture(stripes)}, false},
      // The screen is cleared to the colour: the veil is most of what the backdrop saves.
      {"still itself, kept in the backdrop",
       {rectItem(0, 0, kWidth, kHeight, {0.3, 0.5, 0.2, 1}), picture(stripes)},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int frame = 0; frame < 6; ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      DrawList list = screenList();
      list.items = c.still;
      if (c.isVeilStill) list.items.push_back(veil);
      list.items.push_back(rectItem(10 + frame * 1.25, 30, 12, 12, {1, 0, 0, 0.8}));  // Moving.
      if (!c.isVeilStill) list.items.push_back(veil);
      draw(list);
      if (frame >= 3) {
        EXPECT_GT(renderer().lastBackdropFill(), 0);
        EXPECT_LT(renderer().lastFilledPixels(), 1.1 * kWidth * kHeight);
      }
      expectWithin(pixels(), captured(list), 2);
    }
  }
}

TEST_F(FillSavingTest, APictureIsFilledByARingWhereThatPaysAndLooksTheSame) {
  // The same picture with a fill effect that changes nothing is drawn as its whole box, which its visible part
  // reaches on every side: the reference. The rasteriser's slopes across other triangles may round a pixel the
  // other way by a level.
  ASSERT_TRUE(renderer().registerEffect({.name = "same"}));
  static const Fill balloon = ImageFill{"balloon.png"}, kite = ImageFill{"kite.png"}, ribbon = ImageFill{"ribbon.png"};
  struct Case {
    const char* name;
    double scale, degrees;
    // Filled by its ring, less than its box, where what the ring saves is worth more than its sides and triangles;
    // a picture larger than the screen is only looked at.
    bool isRinged;
    const Fill* picture = &balloon;
  } cases[] = {
      {"a balloon at half, from the copy halved twice", 0.25, 0, false},
      {"a balloon turned", 0.2, 30, false},
      {"a balloon far too small", 0.06, 0, false},
      {"a balloon at 0.4", 0.4, 0, false},
      {"a balloon at its size", 1, 0, false},
      {"a balloon enlarged and turned", 1.7, -10, false},
      {"a kite", 0.25, 0, true, &kite},
      {"a kite off the grid", 0.37, 0, true, &kite},
      {"a kite turned", 0.21, 12, true, &kite},
      {"a ribbon drawn at nearly half its copy, where the soft edge reaches furthest", 0.2515, 0, true, &ribbon},
      {"a ribbon turned", 0.3, 20, true, &ribbon},
      {"a ribbon at its size", 1, 3, false, &ribbon},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double radians = c.degrees * 3.14159265358979 / 180, cosine = std::cos(radians), sine = std::sin(radians);
    DrawItem item{.kind = platform::ItemKind::Rect,
                  .toContent = {.a = c.scale * cosine,
                                .b = c.scale * sine,
                                .c = -c.scale * sine,
                                .d = c.scale * cosine,
                                .tx = 48.3,
                                .ty = 30.6},
                  .width = c.picture == &balloon ? 128.0 : 256.0,
                  .height = c.picture == &ribbon ? 64.0 : 256.0,
                  .fill = c.picture,
                  .color = {1, 1, 1, 0.9}};
    DrawList list = screenList();
    list.items = {item};
    list.items[0].effect = "same";
    draw(list);
    const std::vector<int> whole = pixels();
    const double boxFill = renderer().lastFilledPixels();
    list.items[0].effect = {};
    draw(list);
    if (item.width * c.scale <= kWidth && item.height * c.scale <= kHeight + 1) {
      EXPECT_EQ(renderer().lastFilledPixels() < 0.85 * boxFill, c.isRinged);
    }
    expectWithin(pixels(), whole);
  }
}

TEST_F(FillSavingTest, AStarParticleIsDrawnByARingAroundWhatShowsAndLooksTheSame) {
  // On opaque black, adding a star's light (as fireworks do) leaves the same pixels as adding it to the square of
  // what is there, which no ring may skip: the reference, drawn by the whole box. The rasteriser's slopes across
  // other triangles may round a pixel the other way by a level.
  constexpr int kOne = 1, kDestinationColour = 0x0306;
  struct Case {
    const char* name;
    double x, y, size, degrees;
    double beside = 0;     // The size of a second, small particle, which takes the copy drawn down.
    bool isRinged = true;  // Else drawn by its box, where a ring saves too little.
  } cases[] = {
      {"at its size", 48.3, 31.7, 64, 0},
      {"upright off the grid", 47.1, 32.45, 57, 0},
      {"turned", 47.6, 32.2, 60, 33},
      {"upside down", 48, 32, 58, 180.4},
      {"enlarged", 49.1, 30.4, 90, -71},
      {"turned, just large enough for the full-size picture", 40.3, 30.1, 32.5, 101},
      {"from the halved copy, which the box cuts into", 30.2, 33.3, 31, 12},
      {"from the halved copy, beside a small one", 50.2, 30.3, 40, 77, 24},
      {"from the copy halved twice, whose blur fills most of the box", 60.7, 20.1, 27, -140, 3, false},
      {"too small on screen", 30.7, 40.1, 20, 17, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::ParticleQuad stars[] = {
        {.x = c.x, .y = c.y, .size = c.size, .rotation = c.degrees, .color = {0.9, 0.7, 0.5, 0.95}},
        {.x = 10, .y = 10, .size = c.beside, .rotation = 0, .color = {1, 1, 1, 1}}};
    DrawItem item{.kind = platform::ItemKind::Particles,
                  .particles = std::span(stars, c.beside > 0 ? 2 : 1),
                  .particleTexture = "star.png",
                  .blendSource = kOne,
                  .blendDestination = kDestinationColour};
    DrawList list = screenList();
    list.items = {item};
    draw(list);
    const std::vector<int> whole = pixels();
    const double boxFill = renderer().lastFilledPixels();
    list.items[0].blendDestination = kOne;
    draw(list);
    EXPECT_EQ(renderer().lastFilledPixels() < 0.85 * boxFill, c.isRinged);
    expectWithin(pixels(), whole);
  }
}

TEST(VisibleHull, HoldsAllThatFilteringCanLightWithinTheBox) {
  // As particles are drawn, and as filled shapes are with their soft edge a texel wide.
  for (const double fringe : {0.0, 1.0}) {
    SCOPED_TRACE(fringe);
    // Blobs of a few discs each in pictures of odd and even sides, some cut by the box they are drawn within.
    std::mt19937 random(26);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    int ringed = 0;
    for (int round = 0; round < 60; ++round) {
      SCOPED_TRACE(round);
      const int width = int(uniform(6, 70)), height = int(uniform(6, 70));
      std::vector<std::uint8_t> texels(std::size_t(width) * height * 4);
      struct Disc {
        double x, y, r;
      };
      std::vector<Disc> discs(std::size_t(uniform(1, 5)));
      for (Disc& d : discs) d = {uniform(0.2, 0.8) * width, uniform(0.2, 0.8) * height, uniform(0.05, 0.3) * width};
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          for (const Disc& d : discs) {
            if (std::hypot(x + 0.5 - d.x, y + 0.5 - d.y) < d.r) texels[(std::size_t(y) * width + x) * 4 + 3] = 1;
          }
        }
      }
      const platform::Area box =
          round % 3 ? platform::Area{0, 0, 1, 1} : platform::Area{uniform(0, 0.3), uniform(0, 0.3), uniform(0.7, 1), 1};
      const platform::render::Ring hull =
          platform::render::visibleHull(width, height, texels.data(), box, 8, 1, fringe);
      const std::vector<platform::render::Vec>& ring = hull.ring;
      if (ring.empty()) continue;
      ++ringed;
      ASSERT_GE(ring.size(), 3U);
      ASSERT_LE(ring.size(), 8U);
      ASSERT_EQ(hull.triangles.size(), 3 * (ring.size() - 2));
      EXPECT_NEAR(hull.area, std::abs(platform::render::signedArea(ring)) * width * height, 1e-6);
      // Which side of every side a point lies on, counting a point on a side as inside.
      const auto isInside = [&](double x, double y) {
        double turn = 0;
        for (std::size_t i = 0; i < ring.size(); ++i) {
          const auto a = ring[i], b = ring[(i + 1) % ring.size()];
          const double side = ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) * width * height;
          if (std::abs(side) < 1e-9) continue;
          if (turn * side < 0) return false;
          turn = side;
        }
        return true;
      };
      for (const auto point : ring) {
        EXPECT_TRUE(point.x >= box.xMin - 1e-12 && point.x <= box.xMax + 1e-12 && point.y >= box.yMin - 1e-12 &&
                    point.y <= box.yMax + 1e-12);
      }
      // Every point within a texel of a texel's centre, across and down, reads it; the fringe reaches further.
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          if (!texels[(std::size_t(y) * width + x) * 4 + 3]) continue;
          for (const double dx : {-0.5 - fringe, -0.5, 0.0, 0.5, 1.0, 1.5, 1.5 + fringe}) {
            for (const double dy : {-0.5 - fringe, -0.5, 0.0, 0.5, 1.0, 1.5, 1.5 + fringe}) {
              const double u = std::clamp((x + dx) / width, box.xMin, box.xMax);
              const double v = std::clamp((y + dy) / height, box.yMin, box.yMax);
              ASSERT_TRUE(isInside(u, v))
                  << "texel " << x << ", " << y << " read at " << u * width << ", " << v * height;
            }
          }
        }
      }
    }
    EXPECT_GT(ringed, 40);
  }
  // Nothing to see, and a picture that shows all over, which no ring can beat.
  const std::vector<std::uint8_t> clear(16 * 16 * 4), full(16 * 16 * 4, 255);
  EXPECT_TRUE(platform::render::visibleHull(16, 16, clear.data(), {0, 0, 1, 1}, 8, 1).ring.empty());
  EXPECT_TRUE(platform::render::visibleHull(16, 16, full.data(), {0, 0, 1, 1}, 8, 0.85).ring.empty());
}

}  // namespace
}  // namespace testing_support
