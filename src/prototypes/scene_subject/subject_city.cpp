/*
 * Composes a city: sky, cloud and sea at the back, then six lanes with buildings and traffic, a
 * sun that crosses overhead and a blackboard with a list. A lane's number ties its parts together:
 * laneY() gives its height and slot 15 - lane its depth, so lane 6 is farthest, in slot 9, and
 * lane 1 nearest, in slot 14. Each lane has two car groups, which keep themselves going: the end
 * of one pass starts the next.
 */
#include <algorithm>
#include <array>

#include "engine/time/ambience.hpp"
#include "qox/extensions/transition_arcMove.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/light_ray.hpp"
#include "src/prototypes/scene_subject/subject_scenes.hpp"
#include "src/prototypes/subject_scenery.hpp"

namespace app::prototypes {
namespace {

const Tag kCarTag("tag_car");
constexpr Millis kSunCrossing = 60000ms;

// The buildings by lane, behind the lane's cars: the far lanes hold the tall ones.
struct Buildings {
  int lane;
  std::vector<std::pair<const char*, double>> pictures;  // Name and x, as a share of the screen's width.
};
const std::array<Buildings, 6> kBuildings = {{
    {6, {{"goddess_of_liberty_1.png", 0.08}, {"building_2.png", 0.55}, {"building_1.png", 0.9}}},
    {5, {{"building_4.png", 0.3}, {"building_5.png", 0.72}}},
    {4, {{"building_6.png", 0.16}, {"building_8.png", 0.62}}},
    {3, {{"building_10.png", 0.42}}},
    {2, {{"building_11.png", 0.24}, {"building_7.png", 0.82}}},
    {1, {{"building_3.png", 0.5}}},
}};

// The farthest lane runs along the shore, the top of the nearest sea band, and the nearer ones follow 70 apart
// toward the bottom, as many as the screen holds.
double laneY(int lane) { return centerY + 150 + 70 * (6 - lane); }

}  // namespace

// All the pictures lie hidden on one spot, and each pass shows one of them. The bottom anchors let
// the group's y be the ground the wheels stand on.
CarGroup::CarGroup() {
  view().setAnchorChildren(true);
  view().setAnchor(0.5, 1);
  for (int row = 1; row <= kRows; ++row) {
    for (int number = 1; number <= kPerRow; ++number) {
      // File numbers start at 2. With four to a row, for example, row 2 number 3 would be car 3 +
      // 1 + 4 = 8.
      const int car = number + 1 + kPerRow * (row - 1);
      cars_.push_back(
          newImage(view(), std::string(imagesPath) + "car_" + std::to_string(car) + ".png").anchored(0.5, 1).hidden());
    }
  }
}

void CarGroup::fun_allCarVisibleFalse() {
  // Hiding them all saves remembering which one was shown.
  for (const Shape& car : cars_) car.hide();
}

// It only shows a car and hides none, so the group has to be cleared first if one car at a time is
// wanted.
void CarGroup::fun_showRandomCarVisibleTrue() {
  const int row = randomInt(1, kRows), number = randomInt(1, kPerRow);
  // The reverse of the constructor's order: with four to a row, row 2 number 3 would be at 4 + 3 -
  // 1 = 6.
  cars_.at(static_cast<std::size_t>((row - 1) * kPerRow + number - 1)).show();
}

int CarGroup::shownCount() const {
  return static_cast<int>(std::ranges::count_if(cars_, [](const Shape& car) { return car.isVisible(); }));
}

void CarGroup::drive(double from, double to) { pass(from, to); }

// One crossing, which on completion calls this again with the same ends. The call comes from the
// tween's callback, so the repeats do not pile up on the stack.
void CarGroup::pass(double from, double to) {
  view().setX(from);
  // nextPass_ is how long the drive lasts, not a wait before it, so a new value changes the car's
  // speed.
  tween::to(view(), {.time = nextPass_,
                     .x = to,
                     .tag = kCarTag,
                     .onStart = [this] { fun_showRandomCarVisibleTrue(); },
                     .onComplete =
                         [this, from, to] {
                           // Chosen before pass() is called, which reads it for the coming tween:
                           // between one and ten seconds.
                           nextPass_ = Millis(randomInt(1000, 10000));
                           view().setX(from);
                           // Without this, the car shown at the next start would join the last
                           // one.
                           fun_allCarVisibleFalse();
                           pass(from, to);
                         }});
}

SubjectCity::SubjectCity(const SceneParams& /*ignored*/) : SubjectFrame({}) {
  newRect(slot(1), actualW, actualH).at(centerX, centerY).tinted(_M_LIGHT_SKY_BLUE_);
  picture(slot(5), "cloud_840_1.png").at(centerX, centerY - 150).scaled(-1, 1);
  const std::array<Color, 3> seaTints = {Color{0.55, 0.7, 1, 1}, Color{0.75, 0.85, 1, 1}, Color{1, 1, 1, 1}};
  // Each band hangs from its top edge, at 40, 85 and 130 below the centre, and lies one slot
  // nearer than the band before, so it covers that one's lower part. The tints lighten to plain
  // white, which leaves the nearest picture's colours as they are.
  for (int band = 0; band < 3; ++band) {
    picture(slot(6 + band), "sea_840.png")
        .anchored(0.5, 0)
        .at(centerX, centerY + 40 + 45 * band)
        .scaled(actualW / 840, 1)
        .tinted(seaTints[static_cast<std::size_t>(band)]);
  }
  for (int lane = 1; lane <= 6; ++lane) buildLane(lane);
  for (const Buildings& row : kBuildings) {
    // On a screen 1000 wide, a share of 0.55 stands 550 from the left edge, with the picture's
    // foot on the lane's line.
    for (const auto& [name, across] : row.pictures)
      picture(slot(15 - row.lane), name).anchored(0.5, 1).at(screenLeft + across * actualW, laneY(row.lane));
  }
  buildSun();
  buildBlackboard();
}

// Within the slot, what is added later is drawn over what came before: grass, road, eastbound
// cars, then westbound ones.
void SubjectCity::buildLane(int lane) {
  const Group slotOfLane = slot(15 - lane);
  const double y = laneY(lane);
  // The 840 wide picture is stretched to the screen, 1.5 times at a width of 1260. Odd lanes are
  // mirrored, so neighbouring strips of grass do not look alike.
  picture(slotOfLane, "grass_840_1.png").at(centerX, y).scaled(lane % 2 == 1 ? -actualW / 840 : actualW / 840, 1);
  newRect(slotOfLane, actualW, 40).at(centerX, y).tinted(_GRAY_);

  Ref<CarGroup> east = make<CarGroup>(slotOfLane);
  east.setXScale(-1);  // The pictures face west.
  east.setY(y);
  // Both ends lie a full group width outside the screen, so the swap of cars happens out of sight.
  // Only y is set here, because pass() sets x itself.
  east->drive(screenLeft - east.width(), screenRight + east.width());
  Ref<CarGroup> west = make<CarGroup>(slotOfLane);
  // The westbound side runs 15 lower, and so nearer, which matches its being drawn in front.
  west.setY(y + 15);
  west->drive(screenRight + west.width(), screenLeft - west.width());
  cars_.push_back(east);
  cars_.push_back(west);
}

void SubjectCity::buildSun() {
  sun_ = newAnchoredGroup(layer(2)).at(screenLeft, centerY - 300);
  const Shape face = picture(sun_, "sun_1.png");
  // Eight rays 45 degrees apart fill the circle, the last at 360.
  for (int k = 1; k <= 8; ++k) {
    const Group ray = qox::make_ray({.g_layer_father = sun_,
                                     .ray_light_spot = 12,
                                     .x = face.x(),
                                     .y = face.y(),
                                     .rotation = 45.0 * k,
                                     .interval = 0.3,
                                     .obj_rotation = 0,
                                     .obj_zoom = 2,
                                     .startPoint = 150,
                                     .imgPath = "images/share/light_150_1.png",
                                     .alpha_A = 1,
                                     .alpha_B = 0.5});
    ray.setFloating(true);  // The rays turn about the sun without moving its centre.
    // Each turn ends exactly 360 degrees on, where the ray looks as it did at the start, so the
    // endless repeat shows no jump. At a minute a turn that is 6 degrees a second.
    tween::to(ray, {.time = kSunCrossing, .rotation = 45.0 * k + 360, .iterations = kForever});
  }
  // The rays were added after the face and would otherwise cover it.
  face.toFront();
  qox::transition::arcMove::to(sun_, {.eX = screenRight,
                                      .eY = centerY - 300,
                                      .delay = 0ms,
                                      .time = kSunCrossing,
                                      .rangeDegree = 10,
                                      .isClockwise = true,
                                      .circleCenterOffset = -2,
                                      .tag = kAmbienceTag});  // A minute's crossing, over whatever is played.
}

void SubjectCity::buildBlackboard() {
  const Group board = newAnchoredGroup(layer(2)).at(centerX - 150, centerY + 90);
  const Shape slate = picture(board, "blackboard_1.png").faded(0.8);
  // Half the size as shown, scale included. A slate shown 400 by 200 gives (200, 100), and the
  // corner {1, -1} puts its drone at (200, -100), the upper right.
  const Vec2 half = slate.scaledSize() / 2;
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}})
    picture(board, "drone_8.png").scaled(0.5).at(corner.x * half.x, corner.y * half.y);

  Ref<Scroller> list = placeholderList(layer(2), ListLook::Hidden);
  // The pictures go into the list's content, not the layer, so that they scroll with it; they run
  // from y 60 to 1140 in steps of 120.
  for (int i = 0; i < 10; ++i) picture(list->content(), "btn_38.png").scaled(1.2).at(160, 60 + 120 * i);
}

}  // namespace app::prototypes
