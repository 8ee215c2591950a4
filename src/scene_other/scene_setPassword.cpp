#include "src/scene_other/scene_setPassword.hpp"

#include <algorithm>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "qox/storage/parent_password.hpp"
#include "src/scene_other/parent_texts.hpp"
#include "src/scene_other/scene_setting.hpp"

namespace app {
namespace {

constexpr Texts kPasswordLabel{"Password :", "密码：", "密碼："};
constexpr Texts kConfirmLabel{"Confirm :", "确认：", "確認："};
constexpr double kLabelX = 70, kEntryX = 300, kLineGap = 80;
// The wooden board lies at the screen's centre, so everything on it is placed from there: the entries on its top
// shelf, a row of keys on each of the two below.
constexpr double kPasswordDy = -170;
constexpr double kKeyGap = 92, kUpperRowDy = 41, kRowGap = 160;
// The rows stand this far right of the screen's centre line, so that the 1 clears the board's left frame.
constexpr double kKeysDx = 40;
// Where the board's two dark slots end, right of the screen's centre: the delete key stands just beyond them, on the
// light wood, rather than over the stars typed.
constexpr double kSlotsRightDx = 1.5 * (385 - 310), kDeleteKeySize = 66, kDeleteKeyGap = 12;
const std::string kRefused = std::string(sePath) + "blip01.mp3";

Text newLabel(Group parent, const std::string& text, Vec2 at) {
  const Text line = newText(parent, text, {.size = 66}).tinted(_My_1_2_);
  f_objScaleToHeightSize(line, 66);
  return line.anchored(0, 0.5).at(at);
}

}  // namespace

SceneSetPassword::SceneSetPassword(const SceneParams& params)
    : SceneFrame({.readsParams = false, .layerCount = 7}, params) {
  makeBackground();
  makeEntries();
  makeKeys();
  makeOkButton();
}

void SceneSetPassword::makeBackground() {
  for (const char* picture : {"bg_simple_29.png", "bg_simple_wood_8.png"}) {
    slot(9)
        .insert(sia_make_landscapeBg(
            {.imgName = picture, .imagesPath = std::string(imagesPath), .xScale = 1.5, .yScale = 1.5}))
        .at(centerX, centerY);
  }
}

void SceneSetPassword::makeEntries() {
  const double passwordY = centerY + kPasswordDy;
  const Text password = newLabel(slot(9), kPasswordLabel.in(gV.languageCode), {kLabelX, passwordY});
  const Text confirm = newLabel(slot(9), kConfirmLabel.in(gV.languageCode), {kLabelX, passwordY + kLineGap});
  // The board's slots begin where the widest label ends.
  const double entryX = std::max(kLabelX + std::max(password.scaledSize().x, confirm.scaledSize().x) + 24, kEntryX);
  // Empty at first, so they take the labels' scale rather than a height of their own.
  for (Text* line : {&passwordLine_, &confirmationLine_}) {
    *line = newText(slot(9), "", {.size = 66}).tinted(_My_1_4_).scaled(password.xScale()).anchored(0, 0.5);
  }
  passwordLine_.setPosition(entryX, passwordY);
  confirmationLine_.setPosition(entryX, passwordY + kLineGap);

  deleteKey_ = newImage(slot(9), std::string(qoxImgPath) + "arrow_1.png").rotated(-90).hidden();
  f_objScaleToPixelSize(deleteKey_, kDeleteKeySize);
  deleteKey_.setPosition(std::max(entryX + 240, centerX + kSlotsRightDx + kDeleteKeyGap + kDeleteKeySize / 2),
                         passwordY + kLineGap / 2);
  deleteKey_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) onDelete();
    return kConsume;
  });
}

// Two rows, the lower set half a key to the right, so that its last key, 0, stands in the middle of the keys' line.
void SceneSetPassword::makeKeys() {
  constexpr std::string_view kOrder = "1234567890";
  for (std::size_t i = 0; i < kOrder.size(); ++i) {
    const char digit = kOrder[i];
    const bool upper = i < 5;
    const double x = centerX + kKeysDx - (upper ? kKeyGap / 2 : 0) - static_cast<double>(4 - i % 5) * kKeyGap;
    const Shape key = newImage(slot(9), fmt::format("{}num_7_{}.png", qoxImgPath, digit));
    f_objScaleToPixelSize(key, 128);
    key.setPosition(x, centerY + kUpperRowDy + (upper ? 0 : kRowGap));
    key.onTouch([this, key, digit](const TouchEvent& touch) {
      if (touch.began()) onDigit(key, digit);
      return kConsume;
    });
  }
}

void SceneSetPassword::makeOkButton() {
  okButton_ = newAnchoredGroup(slot(9));
  const Shape board = newImage(okButton_, std::string(imagesPath) + "btn_wood_4.png");
  f_objScaleToPixelSize(board, 256);
  const Text ok = newText(okButton_, "OK", {.size = 80, .font = Font::Bold}).tinted(Color{0.1, 0.2, 0.3, 1});
  f_objScaleToPixelSize(ok, 123);
  ok.setY(15);
  okButton_.setPosition(centerX + 270, centerY + 120);
  okButton_.onTouch([this](const TouchEvent& touch) {
    if (touch.began() && !busy().isBusy()) onOk();
    return kConsume;
  });
}

void SceneSetPassword::onDigit(Shape key, char digit) {
  deleteKey_.show();
  std::string* entry = password_.size() < kDigits       ? &password_
                       : confirmation_.size() < kDigits ? &confirmation_
                                                        : nullptr;
  if (!entry) return shake(key);
  click_effect_1(key);
  f_audioPlay();
  entry->push_back(digit);
  showEntries();
}

void SceneSetPassword::onDelete() {
  std::string* entry = !confirmation_.empty() ? &confirmation_ : !password_.empty() ? &password_ : nullptr;
  if (!entry) return shake(deleteKey_);
  click_effect_1(deleteKey_);
  f_audioPlay();
  entry->pop_back();
  if (password_.empty()) deleteKey_.hide();
  showEntries();
}

// A store that fails is said as plainly as a mismatch: the parent stays, with both entries, and may try again.
void SceneSetPassword::onOk() {
  if (password_.empty() || password_ != confirmation_) {
    f_audioPlay(kRefused);
    return shake(okButton_);
  }
  busy().hold();  // Until the scene is gone.
  if (!fst_setParentPassword(password_)) {
    busy().hold(BusyFlag::kPressTime);
    f_audioPlay(kRefused);
    return shake(okButton_);
  }
  f_audioPlay(std::string(sePath) + "select09.mp3");
  shake2(okButton_);
  tween::cancelTag(ownTag());
  fun_goScene(SceneSetting::kName);
}

void SceneSetPassword::showEntries() {
  passwordLine_.setText(std::string(password_.size(), '*'));
  confirmationLine_.setText(std::string(confirmation_.size(), '*'));
}

}  // namespace app
