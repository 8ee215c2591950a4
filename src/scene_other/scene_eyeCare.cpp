#include "src/scene_other/scene_eyeCare.hpp"

#include <algorithm>
#include <cmath>

#include "qox/extensions/io.hpp"
#include "qox/globals/device.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/share_interface_api/eye_care_check.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "qox/interfaces/share_interface_api/language_chooser.hpp"
#include "src/scene_other/parent_texts.hpp"

namespace app {
namespace {

constexpr Texts kTitle{"Every 30 minutes of playing,\nyou should rest your eyes for at least 10 minutes!",
                       "每玩30分钟，\n你的眼睛至少休息10分钟！", "每玩30分鐘,\n你的眼睛至少休息10分鐘！"};
constexpr std::array<Texts, 4> kLabels = {
    Texts{"Play for", "玩", "玩"},
    Texts{"minutes", "分钟", "分鐘"},
    Texts{"Rest for", "休息", "休息"},
    Texts{"minutes", "分钟", "分鐘"},
};
constexpr std::string_view kOff = "--";
constexpr double kRowsX = 60, kPlayRowY = 430, kRowGap = 80;

std::string minutes(long long seconds) { return std::to_string(seconds / 60); }

}  // namespace

SceneEyeCare::SceneEyeCare(const SceneParams& params)
    : SceneFrame({.readsParams = false, .layerCount = 7, .backdrop = _W_}, params) {
  makePictures();
  makeTexts();
  makeRows();
  makeLanguageChooser();
  makeOkButton();
  showRecord();
  setLanguage(gV.languageCode);
}

// A missing file gets the default record at once. One that is there but holds no record counts as the default and
// is left as it is until OK replaces it.
EyeCareRecord SceneEyeCare::loadRecord() {
  if (!exists(kEyeCareFile)) {
    (void)saveEyeCareRecord({});  // The default is shown either way; unstored, it is written at the next visit.
    return {};
  }
  return loadEyeCareRecord().value_or(EyeCareRecord{});
}

void SceneEyeCare::makePictures() {
  slot(9)
      .insert(sia_make_landscapeBg({.imgName = "bg_theWay_field_grass_forest_cloud_2.png",
                                    .imagesPath = std::string(imagesPath),
                                    .xScale = 2.1,
                                    .yScale = 2.4}))
      .at(centerX, centerY);
  newImage(slot(9), std::string(imagesPath) + "frame_wood_4.png").scaled(3).at(centerX, centerY);
  double x = centerX - 300;
  for (const char* picture : {"table_lamp_1.png", "girl_eye_1.png", "girl_eye_care_1.png"}) {
    const Shape shape = newImage(slot(9), std::string(imagesPath) + picture);
    f_objScaleToPixelSize(shape, 256);
    shape.setPosition(x, centerY - 180);
    x += 300;
  }
}

void SceneEyeCare::makeTexts() {
  title_ = newText(slot(9), "", {.size = 36}).tinted(_WORD_COLOR_4_).anchored(0, 0.5).at(kRowsX, centerY - 40);
}

// The play row above the rest row: a label, the picker and "minutes".
void SceneEyeCare::makeRows() {
  const Group playRow = newGroup(slot(9));
  restRow_ = newGroup(slot(9));
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    labels_[i] = newText(i < 2 ? playRow : restRow_, "", {.size = 36}).tinted(_WORD_COLOR_3_).anchored(0, 0.5);
  }
  playPicker_ = make<EyeCarePicker>(playRow, std::vector<std::string>{std::string(kOff), "10", "20", "30"},
                                    [this](const std::string& value) { onPlayPicked(value); });
  restPicker_ = make<EyeCarePicker>(restRow_, std::vector<std::string>{"10", "20", "30"},
                                    [this](const std::string& value) { record_.restTime = std::stoll(value) * 60; });
  playRow.setPosition(kRowsX, kPlayRowY);
  restRow_.setPosition(kRowsX, kPlayRowY + kRowGap);
}

void SceneEyeCare::makeLanguageChooser() {
  auto chooser = sia_make_language_checkBox({.defaultIndex = languageBox(gV.languageCode),
                                             .pixelSize = 72,
                                             .boxColor = _GRAY_,
                                             .checkBoxColor = _Y_,
                                             .touchEn = [this] { setLanguage("en"); },
                                             .touchCn = [this] { setLanguage("cn"); },
                                             .touchTw = [this] { setLanguage("tw"); }});
  // The boxes choose the language of the message above them, so they sit in its teal window, in the corner its
  // lines leave free, on a plate darker than the window that keeps the yellow and the grey readable.
  const Vec2 at{centerX + 300, centerY - 40};
  newRoundedRect(slot(9), 3 * 72 * 1.1 + 18, 72 + 18, 16).tinted(Color::hex(0x0b3d42)).at(at);
  slot(9).insert(chooser).at(at);
}

void SceneEyeCare::makeOkButton() {
  okButton_ = newAnchoredGroup(slot(9));
  f_objScaleToPixelSize(newImage(okButton_, std::string(imagesPath) + "btn_185.png"), 210);
  const Text ok = newText(okButton_, "OK", {.size = 80, .font = Font::Bold}).tinted(Color{0.1, 0.2, 0.3, 1});
  f_objScaleToPixelSize(ok, 123);
  okButton_.setPosition(centerX + 330, centerY + 200);
  okButton_.onTouch([this](const TouchEvent& touch) {
    if (touch.began() && !busy().isBusy()) onOk();
    return kConsume;
  });
}

void SceneEyeCare::showRecord() {
  playPicker_->showValue(record_.isOn ? minutes(record_.playTime) : std::string(kOff));
  restPicker_->showValue(minutes(record_.restTime));
  restRow_.setVisible(record_.isOn);
}

// Texts change size with their language, so the rows are laid out again: label, picker, "minutes".
void SceneEyeCare::setLanguage(std::string_view code) {
  title_.setText(kTitle.in(code));
  f_objScaleToHeightSize(title_, 80);
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    labels_[i].setText(kLabels[i].in(code));
    f_objScaleToHeightSize(labels_[i], 40);
  }
  // Both pickers in one column, after the wider of the two labels.
  const double column = std::max(labels_[0].scaledSize().x, labels_[2].scaledSize().x) + 24;
  for (const std::size_t row : {0u, 2u}) {
    const Ref<EyeCarePicker>& picker = row == 0 ? playPicker_ : restPicker_;
    picker.setPosition(column + picker.scaledSize().x / 2, 0);
    labels_[row + 1].setX(column + picker.scaledSize().x + 24);
  }
}

void SceneEyeCare::onPlayPicked(const std::string& value) {
  record_.isOn = value != kOff;
  if (record_.isOn) record_.playTime = std::stoll(value) * 60;
  restRow_.setVisible(record_.isOn);
}

// A record that cannot be written is said plainly: the parent stays and may try again.
void SceneEyeCare::onOk() {
  busy().hold();  // Until the scene is gone.
  if (record_.isOn) {
    record_.restRecordOsTime = 0;
    record_.playRecordOsTime = static_cast<long long>(std::floor(clockSeconds())) + record_.playTime;
  }
  if (!saveEyeCareRecord(record_)) {
    busy().hold(BusyFlag::kPressTime);
    f_audioPlay(std::string(sePath) + "blip01.mp3");
    return shake(okButton_);
  }
  f_audioPlay(std::string(sePath) + "select09.mp3");
  shake2(okButton_);
  tween::cancelTag(ownTag());
  sia_check_eyeCareOnOrOff();
  fun_goScene(kHubScene);
}

}  // namespace app
