// The train: a locomotive and eight cars side by side, each car carrying its lesson's icon in its window. A car's
// lesson is named by its icon alone: "icon_" + X + ".png" opens "src.unit." + X.
#include "src/scene_fablewicks/hub_train.hpp"

#include <fmt/core.h>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"

namespace app {
namespace {

struct UnitLook {
  const char* body;
  const char* icon;  // Empty for the locomotive.
};

constexpr UnitLook kTrain[] = {
    {"train_1.png", ""},
    {"train_3.png", "icon_u_01_05_0101.png"},   // Alphabet tracing board.
    {"train_2.png", "icon_mu_01_05_0001.png"},  // Lesson menu.
    {"train_3.png", "icon_u_01_05_0010.png"},   // Word explorer.
    {"train_2.png", "icon_u_01_05_0105.png"},   // Memory pairs.
    {"train_3.png", "icon_u_01_05_0011.png"},   // Find the word.
    {"train_2.png", "icon_u_01_05_0106.png"},   // Spell to reveal.
    {"train_3.png", "icon_u_01_05_0107.png"},   // Beach words.
    {"train_2.png", "icon_u_01_05_0108.png"},   // Connect the pairs.
};
static_assert(std::size(kTrain) == 9);

constexpr double kFirstLeft = -210;
constexpr double kBottom = 270;        // Below `centerY`, in the train's own terms.
constexpr double kWindowHeight = 330;  // Of the icon's centre above the unit's bottom.
constexpr double kBreath = 1.05;
constexpr std::string_view kScenePrefix = "src.unit.";

std::string sceneNameOf(std::string_view icon) {
  const std::size_t start = icon.find("icon_");
  const std::size_t end = icon.find(".png");
  if (start == std::string_view::npos || end == std::string_view::npos || end < start + 5) return {};
  return std::string(icon.substr(start + 5, end - start - 5));
}

Shape windowPicture(Shape picture, double pixelSize) {
  picture.setPosition(0, -kWindowHeight);
  f_objScaleToPixelSize(picture, pixelSize);
  return picture;
}

// Grows to its full breath and settles back, for as long as it lives.
void breathe(Shape body, double restYScale) {
  tween::to(body, {.time = 1000ms, .yScale = restYScale * kBreath, .onComplete = [body, restYScale] {
                     tween::to(body, {.time = 2000ms, .yScale = restYScale, .onComplete = [body, restYScale] {
                                        breathe(body, restYScale);
                                      }});
                   }});
}

}  // namespace

HubTrain::HubTrain(Places places, Object owner, Tag tag, BusyFlag& busy, LeaveFor leaveFor,
                   std::function<void()> stopPetals)
    : places_(places),
      owner_(owner),
      tag_(tag),
      busy_(busy),
      leaveFor_(std::move(leaveFor)),
      stopPetals_(std::move(stopPetals)),
      bubbles_(owner, tag, currentTouchBtn) {
  buildTrain();
  buildArrows();
}

void HubTrain::buildTrain() {
  const Group train = newAnchoredGroup(stage());
  for (int index = 1; index <= static_cast<int>(std::size(kTrain)); ++index) {
    const UnitLook& look = kTrain[index - 1];
    addUnit(train, index, look.body, look.icon);
  }
  double left = kFirstLeft;
  for (const TrainUnit& unit : units_) {
    const double width = unit.view.width();
    unit.view.setPosition(left + width / 2, centerY + kBottom);
    left += width;
  }
  // Added after every body, so that bubbles and wheels lie over all of them.
  for (const TrainUnit& unit : units_) {
    if (!unit.sceneName.empty()) bubbles_.addBubble(train, unit.view, unit.index);
    addWheels(train, unit);
  }
  buildStrip(train);
}

void HubTrain::addUnit(Group train, int index, std::string_view body, std::string_view icon) {
  TrainUnit& unit = units_.emplace_back(TrainUnit{.view = newAnchoredGroup(train), .index = index});
  unit.view.setAnchor(0.5, 1);
  const bool isCar = !icon.empty();
  if (isCar) {
    windowPicture(newRect(unit.view, 240, 240).tinted({0.3, 0.6, 0.9}), 240);
    windowPicture(newImage(unit.view, fmt::format("{}{}", imagesPath, icon)), 200);
    windowPicture(newImage(unit.view, fmt::format("{}frame_21.png", imagesPath)), 240);
    windowPicture(newImage(unit.view, fmt::format("{}frame_20.png", imagesPath)), 242);
    unit.sceneName = sceneNameOf(icon);
  }
  const double xScale = isCar ? 0.72 : 1.25;
  const double yScale = isCar ? 1 : 1.8;
  const Shape bodyPicture =
      newImage(unit.view, fmt::format("{}{}", imagesPath, body)).anchored(0.5, 1).scaled(xScale, yScale);
  breathe(bodyPicture, yScale);
  // The highlight covers the unit at its fullest breath, so the unit's box, and with it the train, keeps still.
  unit.rect_frame = newRect(unit.view, bodyPicture.width() * xScale, bodyPicture.height() * yScale * kBreath)
                        .anchored(0.5, 1)
                        .tinted(_W_.withAlpha(0.3))
                        .hidden();
  unit.view.onTouch([this, view = unit.view](const TouchEvent& touch) {
    if (busy_.isBusy()) return kConsume;
    if (touch.began() && !currentTouchBtn) currentTouchBtn = view;
    return kPassOn;
  });
}

void HubTrain::addWheels(Group train, const TrainUnit& unit) {
  const double x = unit.view.x();
  const double bottom = unit.view.y();
  std::vector<Shape> wheels;
  if (unit.sceneName.empty()) {
    wheels.push_back(newImage(train, fmt::format("{}wheel_11.png", imagesPath)).scaled(0.51).at(x + 48, bottom - 69));
  } else {
    for (const double side : {-48.0, 48.0}) {
      wheels.push_back(newImage(train, fmt::format("{}wheel_3.png", imagesPath)).scaled(0.3).at(x + side, bottom - 51));
    }
  }
  for (const Shape& wheel : wheels) {
    wheel.setFloating(true);  // A turning wheel's box swells and shrinks; the train must not bob with it.
    tween::to(wheel, {.time = 3600ms, .rotation = -360, .iterations = kForever, .tag = ownTag()});
  }
}

void HubTrain::onUnitTapped(TrainUnit& unit) {
  unit.rect_frame.show();
  owner_.after(BusyFlag::kPressTime, [frame = unit.rect_frame] { frame.hide(); });
  currentTouchBtn = {};
  if (unit.sceneName.empty()) {  // The locomotive only whistles.
    busy_.hold(BusyFlag::kPressTime);
    stopPetals_();
    f_audioPlay(fmt::format("{}chick_m_2.mp3", sePath));
    return;
  }
  f_audioPlay(fmt::format("{}bell_m_1.mp3", sePath));
  leaveFor_(fmt::format("{}{}", kScenePrefix, unit.sceneName));
}

}  // namespace app
