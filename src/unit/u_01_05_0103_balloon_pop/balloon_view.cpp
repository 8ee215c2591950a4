#include "src/unit/u_01_05_0103_balloon_pop/balloon_view.hpp"

#include "qox/globals/fun_simple_tool/decor_pieces.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/fly_out.hpp"

namespace app::balloons {
namespace {

// The balloon pictures hold two pixels a unit, so that a stretched balloon stays sharp.
constexpr double kPictureDensity = 2;
// The body of every balloon picture, in units of the picture before it is stretched: its size, and how far its middle
// lies above the picture's.
constexpr Vec2 kBodySize{92, 114};
constexpr double kBodyRise = 67.5;

}  // namespace

Group newLetterBalloon(Group parent, const unit::balloon_pop::LetterBalloon& balloon, const BalloonLook& look) {
  const Group group = newGroup(parent);
  const Vec2 scale = look.familyScale.at(static_cast<std::size_t>(balloon.family - 1));
  newImage(group, std::string(imagesPath) + balloon.picture)
      .scaled(scale.x / kPictureDensity, scale.y / kPictureDensity)
      .setTouchable(false);
  // Only the round body takes a touch, not its string nor the air beside it, so that a tap on a balloon further back
  // never bursts the one whose string or side hangs in front of it.
  const Shape body =
      newCircle(group, 0.5).scaled(kBodySize.x * scale.x, kBodySize.y * scale.y).at(0, -kBodyRise * scale.y).faded(0);
  body.setHitTestable(true);
  body.setHitInsideOutline(true);
  const bool isUpper = balloon.shown.front() < 'a';
  newImage(group,
           std::string(qoxImgPath) + "az_" + (isUpper ? "u" : "l") + "_3_" + std::to_string(balloon.letter) + ".png")
      .at(0, -look.letterRise)
      .scaled(look.letterScale);
  return group;
}

void burstRibbons(Owner owner, Vec2 at, int amount, const std::vector<Color>& colours) {
  std::vector<Object> pieces;
  for (const Shape& ribbon : fst_newManyRibbon({.x = 0, .y = 0, .amount = amount})) pieces.push_back(ribbon);
  effect_group_flyOutTwoStage(owner, {.x = at.x,
                                      .y = at.y,
                                      .t_obj = std::move(pieces),
                                      .t_color = colours,
                                      .time = 300ms,
                                      .length = 150,
                                      .lengthRange = 150,
                                      .angle = 0,
                                      .angleRange = 60,
                                      .rotation = 0,
                                      .rotationRange = 3600,
                                      .time_2 = 6000ms,
                                      .length_2 = 450,
                                      .lengthRange_2 = 150,
                                      .angle_2 = 180,
                                      .angleRange_2 = 30,
                                      .rotation_2 = 0,
                                      .rotationRange_2 = 0});
}

}  // namespace app::balloons
