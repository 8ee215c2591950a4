#include "src/scene_other/scene_setting.hpp"

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/print.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/small_builders.hpp"
#include "qox/globals/fun_simple_tool/text_plates.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "src/scene_other/parent_texts.hpp"
#include "src/scene_other/scene_setPassword.hpp"

namespace app {
namespace {

constexpr Texts kTitle{"Settings", "设定", "設定"};
constexpr double kPanelW = 900, kPanelH = 480;
constexpr double kFadeH = 90;

}  // namespace

SceneSetting::SceneSetting(const SceneParams& params)
    : SceneFrame({.readsParams = false, .layerCount = 7, .backdrop = _W_}, params) {
  makeBackgrounds();
  makeScrollView();
  fun_showMessages();
  makeHeartButton();
  makeTitleButton();
}

void SceneSetting::makeBackgrounds() {
  slot(9)
      .insert(sia_make_landscapeBg(
          {.imgName = "bg_gear_1.png", .imagesPath = std::string(imagesPath), .xScale = 2, .yScale = 2}))
      .at(centerX, centerY);
  newRoundedRect(slot(9), 960, 560, 15).at(centerX, centerY - 40).tinted(_My_1_R_);
  newRoundedRect(slot(10), kPanelW, kPanelH, 15).at(centerX, centerY).tinted(_My_1_1_);
}

void SceneSetting::makeScrollView() {
  scrollView_ = mScrollView({
      .x = centerX,
      .y = centerY,
      .svW = kPanelW,
      .svH = kPanelH,
      .t_children = std::vector<Object>{},
      .gapPixel_children = 15,
      .isOrientation = Orientation::Vertical,
      .isBounceEnabled = true,
      .fun_touchTarget = [this](const TouchEvent&) { onScrollTap(); },
      .fun_endedSv = [](const TouchEvent&) { f_audioPlay(std::string(sePath) + "poyo.mp3"); },
      .fun_reachedTopLimit = [] { f_print("sv fun_reachedTopLimit "); },
      .fun_reachedBottomLimit = [] { f_print("sv fun_reachedBottomLimit "); },
      .fun_reachedLeftLimit = [] { f_print("sv fun_reachedLeftLimit "); },
      .fun_reachedRightLimit = [] { f_print("sv fun_reachedRightLimit "); },
  });
  slot(10).insert(scrollView_);
  // The list runs on under the panel's edges: there it fades into the panel instead of being sliced, which also
  // says that there is more to scroll to.
  const Color seen = scrollView_->backgroundSeenOn(_My_1_1_);
  const Color clear = seen.withAlpha(0);
  newRect(slot(10), kPanelW, kFadeH)
      .at(centerX, centerY + (kPanelH - kFadeH) / 2)
      .setFill(GradientFill{.from = clear, .to = seen, .direction = Direction::Down});
  newRect(slot(10), kPanelW, kFadeH / 4)
      .at(centerX, centerY - (kPanelH - kFadeH / 4) / 2)
      .setFill(GradientFill{.from = clear, .to = seen, .direction = Direction::Up});
}

// Its language is the one of the visit's start: a choice made below shows on the next visit.
void SceneSetting::makeTitleButton() {
  const Plate title =
      fst_newTextImg({.imgPathName = std::string(imagesPath) + "btn_board_1.png", .text = kTitle.in(gV.languageCode)});
  slot(9).insert(title).at(centerX, centerY - 282);  // Clear of the panel, which lies above it.
  title.onTouch([this, title](const TouchEvent& touch) {
    if (!acceptPress(touch)) return kConsume;
    f_audioPlay();
    click_effect_2(title);
    fun_showSettings();
    return kConsume;
  });
}

// Busy or not: reading the messages again can do no harm.
void SceneSetting::makeHeartButton() {
  const Group heart = newAnchoredGroup(slot(11));
  f_objScaleToPixelSize(newImage(heart, std::string(imagesPath) + "btn_155.png"), 192);
  f_objScaleToPixelSize(newImage(heart, std::string(imagesPath) + "love_16.png"), 96);
  heart.setPosition(screenRight - 110, screenTop + 52);
  heart.onTouch([this, heart](const TouchEvent& touch) {
    if (!touch.began()) return kConsume;
    f_audioPlay();
    click_effect_2(heart);
    fun_showMessages();
    return kConsume;
  });
}

void SceneSetting::fun_showMessages() {
  passwordRow_ = {};
  show(messageView());
}

void SceneSetting::fun_showSettings() {
  const Object language = languageRow();
  passwordRow_ = passwordRow();
  // A strip of the panel above the first row, so that the row stands whole below the panel's top edge and clear of
  // the back button in its corner, as the messages stand below theirs.
  show({fst_newHideRect(40), language, passwordRow_});
}

void SceneSetting::show(const std::vector<Object>& children) {
  scrollView_->fun_removeSvData();
  scrollView_->fun_insertSvData(children);
}

void SceneSetting::onScrollTap() {
  if (!passwordRow_ || scrollView_->touchTarget() != passwordRow_ || busy().isBusy()) return;
  busy().hold();  // Until the scene is gone.
  f_audioPlay();
  fun_goScene(SceneSetPassword::kName);
}

}  // namespace app
