#include "src/scene_fablewicks/hub_landscape.hpp"

#include <optional>

#include "qox/globals/var.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"

namespace app {
namespace {

struct Pass {
  double startX = 0;
  double endX = 0;
  Millis time{};
};

struct Layer {
  const char* imgName;
  double xScale = 1;
  double yScale = 1;
  int cloneLength = 1;
  int slot = 1;
  double y = 0;                   // Of its centre, from `centerY`.
  bool isBottomAt = false;        // `y` is where its bottom edge lies.
  std::optional<Pass> pass;       // A still layer has none.
  bool isPassByOwnWidth = false;  // From just off the left edge to just off the right.
};

const Layer kLayers[] = {
    {.imgName = "bg_sky_440_2.png", .yScale = 2.2, .cloneLength = 2, .slot = 1},
    {.imgName = "bg_mountain_1.png",
     .yScale = 1.1,
     .cloneLength = 2,
     .slot = 3,
     .y = -100,
     .pass = Pass{-780, 900, 30000ms}},
    {.imgName = "bg_tree_4.png",
     .slot = 5,
     .y = 80,
     .isBottomAt = true,
     .pass = Pass{0, 0, 40000ms},
     .isPassByOwnWidth = true},
    {.imgName = "bg_land_1.png", .yScale = 2, .cloneLength = 2, .slot = 9, .y = 180, .pass = Pass{-780, 900, 10000ms}},
    {.imgName = "bg_grass_6.png", .xScale = 2, .yScale = 2, .slot = 10, .y = 40, .pass = Pass{-780, 900, 24000ms}},
    {.imgName = "bg_grass_7.png", .xScale = 2, .yScale = 2, .slot = 10, .y = 40, .pass = Pass{-780, 900, 24000ms}},
    {.imgName = "bg_grass_1.png",
     .xScale = 2,
     .cloneLength = 2,
     .slot = 14,
     .y = 200,
     .pass = Pass{-2043, 1320, 30000ms}},
    {.imgName = "bg_grass_1.png",
     .xScale = 2,
     .cloneLength = 2,
     .slot = 15,
     .y = 230,
     .pass = Pass{-2523, 840, 30000ms}},
};

// How far each copy reaches past its neighbours. Where two copies meet between screen pixels, their soft edges
// would let the black backdrop through as a thin line.
constexpr double kOverlap = 1;

}  // namespace

void buildHubLandscape(const std::function<Group(int number)>& slot) {
  for (const Layer& layer : kLayers) {
    const LandscapeBackground picture = slot(layer.slot)
                                            .insert(sia_make_landscapeBg({
                                                .imgName = layer.imgName,
                                                .imagesPath = std::string(imagesPath),
                                                .xScale = layer.xScale,
                                                .yScale = layer.yScale,
                                                .cloneLength = layer.cloneLength,
                                            }));
    for (const Shape& copy : picture.pictures) copy.setXScale(copy.xScale() * (1 + kOverlap / picture.sW));
    const double y = centerY + layer.y - (layer.isBottomAt ? picture.sH / 2 : 0);
    picture.at(centerX, y);
    if (!layer.pass) continue;
    Pass pass = *layer.pass;
    if (layer.isPassByOwnWidth)
      pass = {screenLeft - 0.9 * picture.width(), screenRight + 0.9 * picture.width(), pass.time};
    picture.setX(pass.startX);
    tween::to(picture, {.time = pass.time, .x = pass.endX, .iterations = kForever});
  }
}

}  // namespace app
