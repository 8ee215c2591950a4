#include <algorithm>
#include <cmath>
#include <numbers>

#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "src/prototypes/scene_subject/subject_scenes.hpp"
#include "src/prototypes/subject_scenery.hpp"

namespace app::prototypes {
namespace {

constexpr Millis kTurn = 60000ms;  // One turn of the wheel.

}  // namespace

SubjectFairground::SubjectFairground(const SceneParams& /*ignored*/)
    : SubjectFrame({.layerCount = 4, .slotCount = 12}) {
  newRect(slot(4), actualW, actualH).at(centerX, centerY).tinted(_M_LIGHT_SKY_BLUE_);
  buildFerrisWheel();
  const double across = std::max(1.2, actualW / 840);  // Edge to edge on the widest screens too.
  picture(slot(6), "grass_flower.png").anchored(0.5, 1).at(centerX, centerY + 120).scaled(across, 1);
  // Four rows of grass, each nearer and lower than the one behind, from pale to full green.
  for (int row = 0; row < 4; ++row) {
    picture(slot(7 + row), "grass_840_1.png")
        .anchored(0.5, 1)
        .at(centerX, centerY + 140 + 50 * row)
        .scaled(row % 2 == 0 ? across : -across, 1)
        .tinted({1 - 0.1 * row, 1 - 0.05 * row, 1 - 0.12 * row, 1});
  }
  picture(slot(7), "board_1.png").at(centerX - 200, centerY + 40).rotated(90).scaled(1.5, 1.2);
  fun_make_unit_list_scroll();
  picture(slot(11), "beach_840.png").anchored(0.5, 1).at(centerX, screenBottom - 40).scaled(actualW / 840, 1);
  picture(slot(12), "sea_840_2.png").anchored(0.5, 1).at(centerX, screenBottom).scaled(actualW / 840, 1);
}

void SubjectFairground::buildFerrisWheel() {
  const Group ferris = newGroup(slot(5)).at(screenRight - 230, centerY - 90);
  wheel_ = newGroup(ferris);
  const Shape rim = picture(wheel_, "ferris_wheel_2.png").scaled(2);
  const double reach = rim.height() + 30;  // The image's own height, unscaled.
  for (int k = 1; k <= 8; ++k) {
    const double radians = 45.0 * (k - 1) * std::numbers::pi / 180;
    Shape cabin = picture(wheel_, "cockpit_" + std::to_string((k - 1) % 4 + 1) + ".png")
                      .at(reach * std::sin(radians), -reach * std::cos(radians));
    tween::to(cabin, {.time = kTurn, .rotation = -360, .iterations = kForever});
    cabins_.push_back(cabin);
  }
  tween::to(wheel_, {.time = kTurn, .rotation = 360, .iterations = kForever});

  const Group stand = newGroup(ferris);
  for (const double turn : {30.0, -30.0}) newRect(stand, 30, 500).anchored(0.5, 0).rotated(turn).tinted(_M_CLEMATIS_);
  newCircle(stand, 30).tinted(_M_CLEMATIS_);
}

// Ten buttons that do nothing yet, stacked without gaps.
void SubjectFairground::fun_make_unit_list_scroll() {
  Ref<Scroller> list = placeholderList(slot(7), ListLook::Plain);
  double top = 0;
  for (int i = 0; i < 10; ++i) {
    Shape button = picture(list->content(), "btn_36.png").scaled(1.1);  // As wide as the list holds.
    const Vec2 size = button.scaledSize();
    button.setPosition(160, top + size.y / 2);
    top += size.y;
  }
}

}  // namespace app::prototypes
