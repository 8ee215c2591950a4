// What the settings scene's scroll view shows: the day's messages, or the settings list.
#include <ctime>

#include "qox/globals/device.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/border_frame.hpp"
#include "qox/globals/fun_simple_tool/language_code.hpp"
#include "qox/globals/fun_simple_tool/small_builders.hpp"
#include "qox/interfaces/share_interface_api/language_chooser.hpp"
#include "src/message_to_parents/msg2parents.hpp"
#include "src/scene_other/parent_texts.hpp"
#include "src/scene_other/scene_setting.hpp"

namespace app {
namespace {

constexpr Texts kLanguageLabel{"Language Setting :", "语言设定：", "語言設定："};
constexpr Texts kPasswordLabel{"Password Setting", "密码设定", "密碼設定"};
constexpr Color kMessagePage{1, 0.97, 0.9, 0.92};
// Behind the language boxes on the row's light plate, so that the gold of the chosen box and the silver of the others
// both read.
constexpr Color kChooserPlate = Color::hex(0x0b3d42);

int dayOfMonth() {
  const auto seconds = static_cast<std::time_t>(clockSeconds());
  std::tm local{};
  localtime_r(&seconds, &local);
  return local.tm_mday;
}

std::vector<std::string> decor() {
  std::vector<std::string> names;
  for (const char* name :
       {"leaf_23.png", "petals_34.png", "leaf_2.png", "cookies_love_17.png", "four_leaf_clover_8.png"})
    names.push_back(std::string(imagesPath) + name);
  return names;
}

// A message in its leafy frame. The text carries its own line breaks.
Object messageCard(const std::string& message) {
  const Group card = newAnchoredGroup(stage());
  const Shape backing = newRoundedRect(card, 1, 1, 9).tinted(Color{0.6, 0.6, 0.6, 0.3}).hidden();
  // A cream page under the words, for their rose reads faintly on the panel's blue-grey.
  const Shape page = newRoundedRect(card, 1, 1, 24).tinted(kMessagePage);
  const Text text = newText(card, message, {.size = 36, .align = TextAlign::Center}).tinted(_My_1_R2_);
  backing.setSize(text.width() * 1.06, text.height() * 1.06);
  page.setSize(text.width() + 48, text.height() + 28);
  card.insert(
      fst_border(backing.width(), backing.height(),
                 {.borderSize = 45, .color = Color{0, 0, 0, 0}, .borderGap = 45, .t_totemImagePathName = decor()}));
  return card;
}

// A row's plate: the bar picture stretched to hold a label and a control.
Group newRow() {
  const Group row = newAnchoredGroup(stage());
  newImage(row, std::string(imagesPath) + "btn_36.png").scaled(3.1, 3);
  return row;
}

}  // namespace

std::vector<Object> SceneSetting::messageView() const {
  std::vector<Object> children{fst_newHideRect(80)};  // Keeps the first message off the top edge.
  for (const int index : msg2ParentsOfDay(dayOfMonth())) {
    if (const std::optional<std::string> message = fun_getMsg2Parents({.index = index})) {
      children.push_back(messageCard(*message));
    }
  }
  children.push_back(fst_newHideRect(1));  // Its gap keeps the last message off the bottom edge at the end.
  return children;
}

Object SceneSetting::languageRow() {
  const Group row = newRow();
  const double halfW = row.width() / 2;
  const Text label = newText(row, kLanguageLabel.in(gV.languageCode), {.size = 51}).tinted(_My_1_2_);
  f_objScaleToHeightSize(label, 51);
  label.anchored(0, 0.5).at(-halfW + 50, 0);
  auto chooser = sia_make_language_checkBox({
      .defaultIndex = languageBox(gV.languageCode),
      .pixelSize = 72,
      .boxColor = _S_,
      .checkBoxColor = _GOLD_,
      .touchEn = [this] { onLanguageChosen("en"); },
      .touchCn = [this] { onLanguageChosen("cn"); },
      .touchTw = [this] { onLanguageChosen("tw"); },
  });
  newRoundedRect(row, 3 * 72 * 1.1 + 18, 72 + 18, 16).tinted(kChooserPlate).at(halfW - 160, 0);
  row.insert(chooser).at(halfW - 160, 0);
  return row;
}

Object SceneSetting::passwordRow() {
  const Group row = newRow();
  const Text label = newText(row, kPasswordLabel.in(gV.languageCode), {.size = 66, .font = Font::Bold});
  f_objScaleToHeightSize(label.tinted(_My_1_2_), 66);
  return row;
}

// The boxes have recoloured themselves already; while busy that is all that happens.
void SceneSetting::onLanguageChosen(std::string_view code) {
  if (busy().isBusy()) return;
  f_audioPlay();
  gV.languageCode = std::string(code);
  fun_showSettings();
  fst_setLanguageCode(code);
}

}  // namespace app
