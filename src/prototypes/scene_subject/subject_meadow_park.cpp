/*
 * Builds two outdoor screens in their constructors, placing pictures into the frame's numbered
 * depth slots. Both gather grass sprites from repeated scatters into one vector and hand it to
 * plantGrass in a single call, together with all the slots. The meadow's clouds go on moving
 * afterwards through endless tweens that draw new random values at every repeat, while the park's
 * code starts no animation.
 */
#include <algorithm>
#include <array>

#include "engine/core/console.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "src/prototypes/scene_subject/subject_scenes.hpp"
#include "src/prototypes/subject_scenery.hpp"

// The two prototypes of scattered grass: the meadow under drifting clouds and the park with its trees.
namespace app::prototypes {
namespace {

// Scatters the image that many times over, ten sprites a time.
void scatterInto(std::vector<GrassSprite>& sprites, const std::string& image, int times) {
  // An image whose size can't be read counts as 0 high, and the scatter still runs.
  const double height = imageSize(std::string(imagesPath) + image).value_or(Vec2{}).y;
  for (int time = 0; time < times; ++time) {
    std::vector<GrassSprite> some = scatterGrass(GrassScatter::lowerHalf(image), height, randomSource());
    // Appending lets several calls with different images fill the same vector.
    sprites.insert(sprites.end(), some.begin(), some.end());
  }
}

}  // namespace

SubjectMeadow::SubjectMeadow(const SceneParams& /*ignored*/) : SubjectFrame({}) {
  // The two half-height rectangles are anchored at opposite edges and meet at centerY, so together
  // they fill the screen.
  newRect(slot(1), actualW, actualH / 2).anchored(0.5, 1).at(centerX, centerY).tinted(_M_LIGHT_SKY_BLUE_);
  newRect(slot(1), actualW, actualH / 2).anchored(0.5, 0).at(centerX, centerY).tinted(_M_GRASS_GREEN_);
  // The width factor stays at 1.6 until actualW passes 1344 (1.6 x 840), then grows with the
  // screen.
  picture(slot(2), "bg_sky_440_2.png")
      .anchored(0.5, 1)
      .at(centerX, centerY + 50)
      .scaled(std::max(1.6, actualW / 840), 2.3);
  picture(slot(8), "cloud_840_1.png").at(centerX, centerY - 170);
  for (int cloud = 0; cloud < 3; ++cloud) addCloud();
  picture(slot(9), "mountain_6.png").anchored(0.5, 1).at(centerX, centerY + 60);

  // Four images scattered three times and three scattered twice make 18 passes, or 180 sprites at
  // ten a pass.
  std::vector<GrassSprite> grass;
  for (const auto& [image, times] : std::array<std::pair<const char*, int>, 7>{{{"grass_9.png", 3},
                                                                                {"grass_3.png", 3},
                                                                                {"grass_2.png", 3},
                                                                                {"grass_1.png", 3},
                                                                                {"grass_6.png", 2},
                                                                                {"grass_5.png", 2},
                                                                                {"grass_7.png", 2}}})
    scatterInto(grass, image, times);
  plantGrass(std::move(grass), slots());

  const Shape board = picture(slot(12), "blackboard_2.png")
                          .anchored(1, 0.5)
                          .rotated(90)
                          .at(centerX - 160, centerY + 380)
                          .scaled(0.86, 0.66)
                          .faded(0.8);
  // At a 90 degree turn the board's scaled height runs across the screen and its scaled width runs
  // down it, hence height first.
  print("blackboard at {}, {}: {} x {}", board.x(), board.y(), board.height() * board.yScale(),
        board.width() * board.xScale());
  placeholderList(slot(12), ListLook::Hidden);
}

// A cloud that drifts across the sky without end, taking a new size and height at every crossing.
void SubjectMeadow::addCloud() {
  const Shape cloud = picture(slot(8), "cloud_4.png");
  const double mirror = randomInt(1, 2) == 1 ? -1 : 1;
  cloud.setScale(mirror * randomInt(9, 11) * 0.1, randomInt(4, 10) * 0.1);
  const double width = cloud.width();
  const bool rightward = randomInt(1, 2) == 1;
  // The width is the image's own, unscaled. A cloud is drawn at most 1.1 times as wide, so it
  // reaches 0.55 widths from its centre, and starting and ending one full width beyond the edges
  // hides the jump back at each repeat.
  const double from = rightward ? screenLeft - width : screenRight + width;
  const double to = rightward ? screenRight + width : screenLeft - width;
  cloud.setPosition(from, randomInt(static_cast<int>(screenTop), static_cast<int>(centerY)));
  // Direction and duration, 15 to 30 seconds, are drawn once per cloud and kept. The handler holds
  // its own copy of the cloud handle, since the local one is gone when it runs.
  tween::to(cloud, {.time = Millis(1000 * randomInt(15, 30)), .x = to, .iterations = kForever, .onRepeat = [cloud] {
                      cloud.setScale(randomInt(9, 11) * 0.1, randomInt(4, 10) * 0.1);
                      cloud.setY(randomInt(static_cast<int>(screenTop), static_cast<int>(centerY)));
                    }});
  clouds_.push_back(cloud);
}

SubjectPark::SubjectPark(const SceneParams& /*ignored*/) : SubjectFrame({.slotCount = 16}) {
  skyOverGrass(slot(1));
  mountainOnHorizon(slot(9));
  constexpr std::array<int, 3> kTreeSlots = {10, 14, 16};
  for (int k = 1; k <= 3; ++k) {
    // Trees shrink as they step right and down: scales 2, 1.4 and 0.8 at 60, 210 and 360 right of
    // the centre. The middle one is mirrored by a negative x scale.
    const double scale = 2 - 0.6 * (k - 1);
    picture(slot(kTreeSlots[static_cast<std::size_t>(k - 1)]), "tree_24.png")
        .anchored(0.5, 1)
        .at(centerX + 60 + 150 * (k - 1), centerY + 150 + 80 * (k - 1))
        .scaled(k == 2 ? -scale : scale, scale);
  }

  std::vector<GrassSprite> grass;
  scatterInto(grass, "grass_9.png", 20);
  scatterInto(grass, "grass_3.png", 20);
  plantGrass(std::move(grass), slots());

  // Both posts end at 840, the list's bottom edge (centre 540 plus half of 600), and stand 110 to
  // either side of its middle at 160.
  picture(slot(13), "wood_stick_3.png").anchored(0.5, 1).at(50, 840).scaled(2.5);
  picture(slot(13), "wood_stick_4.png").anchored(0.5, 1).at(270, 840).scaled(2.5);
  Ref<Scroller> list = placeholderList(slot(13), ListLook::Hidden);
  // Boards sit at 60, 180 and so on to 1140, so the first five lie within the 600 high window and
  // the others are reached by scrolling.
  for (int i = 0; i < 10; ++i) picture(list->content(), "btn_board_1.png").at(160, 60 + 120 * i);
  picture(slot(13), "cherry_blossoms_branches_3.png")
      .anchored(0, 0.5)
      .at(screenLeft - 10, screenTop + 70)
      .scaled(1, -1);
  picture(slot(13), "cherry_blossoms_branches_8.png").anchored(0, 0.5).at(screenLeft - 10, screenTop + 190);
}

}  // namespace app::prototypes
