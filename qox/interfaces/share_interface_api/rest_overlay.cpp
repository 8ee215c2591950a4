#include "qox/interfaces/share_interface_api/rest_overlay.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "qox/globals/device.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/picture_plates.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/effects_animation/breathing.hpp"
#include "qox/interfaces/screenReferenceLine.hpp"
#include "qox/interfaces/share_interface_api/eye_care_check.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "qox/interfaces/share_interface_api/parent_gate.hpp"

namespace qox {
namespace {

Group gOpenOverlay;  // Only a handle: the overlay belongs to the stage.

long long nowSeconds() { return static_cast<long long>(std::floor(clockSeconds())); }

Shape newPicture(Group parent, std::string_view name, double size, Vec2 at) {
  const Shape picture = newImage(parent, std::string(qoxImgPath) + std::string(name)).at(at);
  f_objScaleToPixelSize(picture, size);
  return picture;
}

}  // namespace

RestOverlay::RestOverlay(EyeCareRecord record) : record_(std::move(record)) {
  buildScene();
  // A stored end further off than a whole rest means the clock was set back since the rest began: the rest then
  // ends one rest time from now, not after the jump as well.
  if (record_.restRecordOsTime == 0 || record_.restRecordOsTime - nowSeconds() > record_.restTime) {
    record_.restRecordOsTime = nowSeconds() + record_.restTime;
    (void)saveEyeCareRecord(record_);  // The rest runs from the overlay's own record; unstored, a new start rests anew.
  }
  update();
  if (!isRestOver_) gTH.eyeCareSaver_remainingTime = every(1000ms, [this] { update(); });
  // Screens that change underneath, and the panels they open, must never cover the rest.
  // The developer's reference lines stay above it, to measure it by.
  gTH.eyeCareSaver_toFront = eachFrame([this] {
    view().toFront();
    g_layer_newScreenReferenceLine.toFront();
  });
}

void RestOverlay::buildScene() {
  const Group scene = view();
  newRect(scene, actualW, actualH).at(centerX, centerY).tinted(_K_).swallowTouches();
  const Shape sky = newImage(scene, std::string(qoxImgPath) + "bg_sky_.png").at(centerX, centerY);
  if (sky.width() > 0) sky.setScale(std::max(actualW / sky.width(), actualH / sky.height()));
  const LandscapeBackground trees = sia_make_landscapeBg({.imgName = "bg_tree_space_.png"});
  scene.insert(static_cast<Group>(trees)).setPosition(centerX, screenBottom - trees.sH / 2);
  newPicture(scene, "tree_10.png", 360, {centerX - 330, screenBottom - 190});
  newPicture(scene, "tree_10.png", 300, {centerX + 340, screenBottom - 170});

  const double ground = screenBottom - 92;
  constexpr std::array<const char*, 3> kSleeping = {"chicken_rest_.png", "dog_rest_.png", "panda_rest_.png"};
  constexpr std::array<const char*, 3> kAwake = {"chicken_run_1.png", "dog_feminine_.png", "panda_sports_.png"};
  constexpr std::array<double, 3> kAt = {-190, 0, 200};
  constexpr std::array<double, 3> kSize = {170, 220, 230};
  for (std::size_t i = 0; i < 3; ++i) {
    sleeping_[i] = newPicture(scene, kSleeping[i], kSize[i], {centerX + kAt[i], ground});
    // Awake, each stands on the line its sleeping form lies on, and breathes upward from there.
    const double bottom = ground + sleeping_[i].height() * sleeping_[i].yScale() / 2;
    awake_[i] = newPicture(scene, kAwake[i], kSize[i], {centerX + kAt[i], bottom}).anchored(0.5, 1).hidden();
  }
  awake_[0].setXScale(-awake_[0].xScale());  // The chicken runs the other way.

  minutes_ = scene.insert(sia_make_nums({.scale = 1, .style = 4, .spacing = 6, .maximum = 30}));
  seconds_ = scene.insert(sia_make_nums({.scale = 1, .style = 4, .spacing = 6, .maximum = 60}));
  f_objScaleToPixelSize(minutes_, 256);
  f_objScaleToPixelSize(seconds_, 256);
  minutes_.setPosition(centerX - 150, centerY - 120);
  seconds_.setPosition(centerX + 150, centerY - 120);
  for (const double dy : {-22, 22}) newCircle(scene, 11).at(centerX, centerY - 120 + dy).tinted(Color::hex(0x7cc8f0));

  leave_ = fst_newImgImg({.imgPathName_2 = std::string(qoxImgPath) + "arrow_43.png", .pixelSize = 150});
  scene.insert(leave_).setPosition(screenRight - 100, centerY);
  leave_.obj_2.translate({6, -4});
  leave_.obj_2.setRotation(90);
  leave_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) onLeave();
    return kConsume;
  });
}

// Never more than a whole rest, whichever way the clock has moved.
long long RestOverlay::remaining() const {
  return std::clamp(record_.restRecordOsTime - nowSeconds(), 0LL, record_.restTime);
}

void RestOverlay::update() {
  const long long left = remaining();
  const long long wholeMinutes = left / 60;
  minutes_->fun_set_num(static_cast<double>(wholeMinutes));
  seconds_->fun_set_num(static_cast<double>(left % 60));
  if (left > 0 || isRestOver_) return;
  gTH.eyeCareSaver_remainingTime.cancel();
  gTH.eyeCareSaver_remainingTime = {};
  wake();
}

void RestOverlay::wake() {
  isRestOver_ = true;
  constexpr std::array<double, 3> kBreath = {1.1, 1.1, 1.06};
  for (std::size_t i = 0; i < 3; ++i) {
    sleeping_[i].hide();
    awake_[i].show();
    effect_anim_xyScale(awake_[i], {.time = 900ms, .xScale = 1, .yScale = kBreath[i], .tag = Tag(kEyeCareTag)});
  }
  click_effect_1(leave_, {.tag = Tag(kEyeCareTag), .iterations = 0});
}

void RestOverlay::onLeave() {
  f_audioPlay();
  if (isRestOver_) {
    closeOverlay();
    return;
  }
  // Inside the overlay, so that it stays on top with it and outlasts the screens that change underneath.
  const Group gate = view().insert(showParentGate([this] { closeOverlay(); }));
  gate.setPosition(centerX, centerY);
  if (const auto panel = widgetOf<ModalPanel>(gate)) panel->keepFromScreen();
}

void RestOverlay::closeOverlay() {
  gV.IS_EYE_CARE_SAVER_OPEN = false;
  tween::cancelTag(Tag(kEyeCareTag));
  record_.playRecordOsTime = nowSeconds() + record_.playTime;
  record_.restRecordOsTime = 0;
  // Unstored, the stored rest still runs and the next check shows it again: resting once more is the safe side.
  (void)saveEyeCareRecord(record_);
  gTH.eyeCareSaver_remainingTime.cancel();
  gTH.eyeCareSaver_toFront.cancel();
  gTH.eyeCareSaver_remainingTime = {};
  gTH.eyeCareSaver_toFront = {};
  sia_check_eyeCareOnOrOff();
  view().remove();
}

void sia_show_eyeCareSaver() {
  auto record = loadEyeCareRecord();
  if (!record || !record->isOn || gV.IS_EYE_CARE_SAVER_OPEN) return;  // One rest at a time.
  gV.IS_EYE_CARE_SAVER_OPEN = true;
  tween::cancelTag(Tag(kEyeCareTag));
  gTH.eyeCareSaver_remainingTime.cancel();
  gTH.eyeCareSaver_toFront.cancel();
  gOpenOverlay = make<RestOverlay>(stage(), std::move(*record));
}

Ref<RestOverlay> openRestOverlay() { return widgetOf<RestOverlay>(gOpenOverlay); }

}  // namespace qox
