/*
 * Draws the scattered picture decor repeatedly and checks rules that hold whatever the random
 * placement: distance, rotation, size and the presence of each picture asked for. The fixture
 * declares the pictures before a test body runs, so the sizes and the list of missing ones mean
 * something. Each round removes its group before the next is drawn.
 */
#include "qox/globals/fun_simple_tool/area_totem.hpp"

#include <cmath>

#include "qox/globals/var.hpp"
#include "qox_fixture.hpp"
#include "support/baked_pictures.hpp"

namespace qox {
namespace {

class AreaTotemTest : public QoxTest {
 protected:
  // The decor's pictures as baked, at their real sizes, so that one asked for in the wrong folder is missing.
  AreaTotemTest() { testing_support::declareBakedPictures(fake.graphics); }
};

TEST_F(AreaTotemTest, KeepsEveryTwoPicturesMoreThanTheGapApart) {
  for (int round = 0; round < 5; ++round) {
    const Group decor = fst_areaTotem();
    const std::vector<Object> pictures = decor.children();
    // Without enough pictures the pair loops below would pass having compared nothing.
    ASSERT_GT(pictures.size(), 4u);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      for (std::size_t j = i + 1; j < pictures.size(); ++j) {
        EXPECT_GE((pictures[i].position() - pictures[j].position()).length(), 193);
      }
    }
    for (const Object& picture : pictures) {
      EXPECT_GE(picture.rotation(), -75);
      EXPECT_LE(picture.rotation(), 75);
      // Size means the scaled diagonal, not a side: a picture 60 by 80 at scale 1.5 counts as 150.
      // The 1.5 allowed at either limit leaves room for a rounded scale.
      const double diagonal = std::hypot(picture.width(), picture.height()) * picture.xScale();
      EXPECT_GE(diagonal, 96 - 1.5);
      EXPECT_LE(diagonal, 288 + 1.5);
    }
    decor.remove();
  }
}

TEST_F(AreaTotemTest, EveryPictureOfTheDefaultDecorIsBaked) {
  // Twenty rounds of a dozen or more pictures each draw every one of the fourteen.
  for (int round = 0; round < 20; ++round) {
    const Group decor = fst_areaTotem();
    EXPECT_EQ(engine.takeMissing(), std::vector<std::string>{}) << "round " << round;
    decor.remove();
  }
}

TEST_F(AreaTotemTest, AMaximumBelowTheMinimumDrawsAtTheMinimumInTheGivenTint) {
  const Group decor =
      fst_areaTotem({.x = 300, .y = 200, .minPixelSize = 200, .maxPixelSize = 100, ._color_ = Color::grey(0.9, 0.9)});
  for (const Object& picture : decor.children()) {
    EXPECT_NEAR(std::hypot(picture.width(), picture.height()) * picture.xScale(), 200, 1.5);
    EXPECT_EQ(picture.fillColor(), Color::grey(0.9, 0.9));
  }
  // The box round the pictures actually drawn is centred on the given x and y, wherever the random
  // places fell.
  const Bounds box = decor.contentBounds();
  EXPECT_NEAR(box.center().x, 300, 1e-6);
  EXPECT_NEAR(box.center().y, 200, 1e-6);
}

TEST_F(AreaTotemTest, AnAreaTooSmallForAGridStepIsLeftEmpty) {
  EXPECT_EQ(fst_areaTotem({.w = 5, .h = 640}).numChildren(), 0);
}

}  // namespace
}  // namespace qox
