#include "qox/globals/fun_simple_tool/area_totem.hpp"

#include <cmath>

#include "qox/globals/var.hpp"
#include "qox_fixture.hpp"

namespace qox {
namespace {

class AreaTotemTest : public QoxTest {
 protected:
  AreaTotemTest() {
    for (const char* name : {"gift_5", "gift_6", "gift_7", "leaf_22", "leaf_17", "star_72", "star_70", "star_12",
                             "snowflake_10", "snowflake_9", "snowflake_7", "ribbon_11", "ribbon_8", "ribbon_10"}) {
      fake.graphics.images[std::string(qoxImgPath) + name + ".png"] = {120, 90};
    }
  }
};

TEST_F(AreaTotemTest, KeepsEveryTwoPicturesMoreThanTheGapApart) {
  for (int round = 0; round < 5; ++round) {
    const Group decor = fst_areaTotem();
    const std::vector<Object> pictures = decor.children();
    ASSERT_GT(pictures.size(), 4u);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      for (std::size_t j = i + 1; j < pictures.size(); ++j) {
        EXPECT_GE((pictures[i].position() - pictures[j].position()).length(), 193);
      }
    }
    for (const Object& picture : pictures) {
      EXPECT_GE(picture.rotation(), -75);
      EXPECT_LE(picture.rotation(), 75);
      const double diagonal = std::hypot(picture.width(), picture.height()) * picture.xScale();
      EXPECT_GE(diagonal, 96 - 1.5);
      EXPECT_LE(diagonal, 288 + 1.5);
    }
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
  const Bounds box = decor.contentBounds();
  EXPECT_NEAR(box.center().x, 300, 1e-6);
  EXPECT_NEAR(box.center().y, 200, 1e-6);
}

TEST_F(AreaTotemTest, AnAreaTooSmallForAGridStepIsLeftEmpty) {
  EXPECT_EQ(fst_areaTotem({.w = 5, .h = 640}).numChildren(), 0);
}

}  // namespace
}  // namespace qox
