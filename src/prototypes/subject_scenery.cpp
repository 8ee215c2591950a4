/*
 * Draws sky, mountain and scattered grass, sharing no state between calls. Grass takes two steps:
 * scatterGrass works out where the sprites stand, drawing from the caller's Random, and plantGrass
 * turns them into pictures. The height of a foot decides both slot and build order, so nearer
 * grass covers farther grass.
 */
#include "src/prototypes/subject_scenery.hpp"

#include <algorithm>

#include "qox/extensions/table.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

namespace app::prototypes {

Shape picture(Group parent, std::string_view name) {
  return newImage(parent, std::string(imagesPath) + std::string(name));
}

void skyOverGrass(Group slot) {
  // 1.6 across, or wider where the screen is, so that no edge of it shows.
  picture(slot, "bg_sky_440_2.png")
      .anchored(0.5, 1)
      .at(centerX, centerY + 50)
      .scaled(std::max(1.6, actualW / 840), 2.3);
  // Built after the sky, so the green covers the 50 units of sky that hang below the centre line.
  newRect(slot, actualW, screenBottom - centerY).anchored(0.5, 0).at(centerX, centerY).tinted(_M_GRASS_GREEN_);
}

void mountainOnHorizon(Group slot) {
  picture(slot, "mountain_6.png").anchored(0.5, 1).at(centerX, centerY + 8).scaled(-1, 1);
}

GrassScatter GrassScatter::lowerHalf(std::string image) {
  return {.left = screenLeft,
          .right = screenRight,
          .top = centerY,
          .bottom = screenBottom,
          .isMirror = true,
          .image = std::move(image)};
}

std::vector<GrassSprite> scatterGrass(const GrassScatter& scatter, double naturalHeight, Random& random) {
  constexpr double kHighest = 530, kBoard = 840, kBoardBottom = 960, kBoardRight = 400;
  std::vector<GrassSprite> sprites;
  for (int i = 0; i < scatter.count; ++i) {
    GrassSprite sprite{.image = scatter.image, .rotation = scatter.rotation};
    if (scatter.isRandomScale) {
      sprite.xScale = random.between(9, 11) * 0.1;
      sprite.yScale = random.between(9, 11) * 0.1;
    }
    if (scatter.isMirror && random.between(1, 2) == 1) sprite.xScale = -sprite.xScale;
    sprite.x = random.between(static_cast<int>(scatter.left), static_cast<int>(scatter.right));
    sprite.y = random.between(static_cast<int>(scatter.top), static_cast<int>(scatter.bottom));
    sprite.y = std::max(sprite.y, kHighest);
    // With a naturalHeight of 150, a foot at y 900 and x 300 puts the top at 750, above 840, so
    // the foot moves down to 990.
    if (sprite.y >= kBoard && sprite.y <= kBoardBottom && sprite.x <= kBoardRight && sprite.y - naturalHeight < kBoard)
      sprite.y = kBoard + naturalHeight;
    sprites.push_back(sprite);
  }
  return sprites;
}

int grassSlot(double y) {
  constexpr double kBands[] = {600, 720, 840, 960, 1049};
  int slot = 10;
  // Each edge reached adds one: 530 stays in 10, 840 gives 13, and 1049 or more gives 15.
  for (const double edge : kBands) {
    if (y >= edge) ++slot;
  }
  return slot;
}

void plantGrass(std::vector<GrassSprite> sprites, const std::vector<Group>& slots) {
  // Sprites of one band share a slot, where only the build order separates them. The list is a
  // copy, so the caller's order stays.
  qox::table::keySort(sprites, &GrassSprite::y);
  for (const GrassSprite& sprite : sprites) {
    picture(slots.at(static_cast<std::size_t>(grassSlot(sprite.y) - 1)), sprite.image)
        .anchored(0.5, 1)
        .at(sprite.x, sprite.y)
        .scaled(sprite.xScale, sprite.yScale)
        .rotated(sprite.rotation);
  }
}

}  // namespace app::prototypes
