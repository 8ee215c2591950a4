/*
 * Lays out a pad of digit keys and collects what is typed in `typed_`, from which the row of stars
 * is rebuilt after each change. OK hands the digits to `fst_verifyParentPassword`: a match closes
 * the panel and completes, while a mismatch leaves the panel and its digits as they are. The close
 * key leaves without any check.
 */
#include "qox/interfaces/share_interface_api/password_pad.hpp"

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun_simple_tool/text_plates.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/share_interface_api/gate_parts.hpp"
#include "qox/storage/parent_password.hpp"

namespace qox {
namespace {

// Where each digit's key lies: 1 2 3 at the bottom, 7 8 9 at the top and 0 beside the 9, as on a telephone turned
// upside down, which is what a grown-up's thumb expects of this pad.
Vec2 keyPlace(int digit) {
  constexpr double kStep = 100, kLeft = -250, kTop = -18;
  if (digit == 0) return {kLeft + 3 * kStep, kTop};
  // Integer division fills rows of three from the bottom up, with y growing downwards: 5 gives row
  // 1, column 1 and so (-150, 82), and 9 gives (-50, -18). The 0 takes a fourth column in the top
  // row, at (50, -18).
  const int row = 2 - (digit - 1) / 3, column = (digit - 1) % 3;
  return {kLeft + column * kStep, kTop + row * kStep};
}

}  // namespace

std::string_view passwordPrompt(std::string_view languageCode) {
  if (languageCode == "cn") return "请输入密码";
  if (languageCode == "tw") return "請輸入密碼";
  return "Please enter password.";
}

PasswordPad::PasswordPad(GateOptions options) : ModalPanel(_K_.withAlpha(0.3)), options_(std::move(options)) {
  const Group panel = view();
  kit::newGateFrame(panel, "bar_11.png", "PASSWORD", 300);
  newText(panel, std::string(passwordPrompt(gV.languageCode)), {.size = 36, .font = Font::Bold}).at(0, -196);
  // The field shows a star a digit, never the digits.
  newRoundedRect(panel, 360, 76, 18).at(0, -122).tinted(kit::kFieldColor);
  masked_ = newText(panel, "", {.size = 96}).at(0, -108);
  backspace_ = kit::newBackspaceKey(panel, {226, -122});
  backspace_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) onBackspace();
    return kConsume;
  });

  for (int digit = 0; digit <= 9; ++digit) {
    const Shape key = kit::newDigitKey(panel, digit, 99).at(keyPlace(digit));
    // The handler keeps its own key as well as the digit, because `onDigit` animates the key that
    // was touched.
    key.onTouch([this, key, digit](const TouchEvent& touch) {
      if (touch.began()) onDigit(key, digit);
      return kConsume;
    });
  }

  ok_ = fst_newTextImg({.imgPathName = std::string(qoxImgPath) + "btn_48.png", .pixelSize = 192, .text = "OK"});
  panel.insert(ok_).setPosition(250, 150);
  ok_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) onOk();
    return kConsume;
  });

  // Here the callback runs before the panel is removed, the reverse of the order in `onOk`.
  kit::newCloseKey(panel, {372, -262}).onTouch([this](const TouchEvent& touch) {
    if (touch.began()) {
      if (options_.onClose) options_.onClose();
      close();
    }
    return kConsume;
  });
}

void PasswordPad::onDigit(Object key, int digit) {
  // With six digits typed, a seventh only shakes its key: no sound plays and `typed_` stays
  // unchanged.
  if (typed_.size() >= kMaxDigits) {
    shake(key);
    return;
  }
  // `onBackspace` hides the key when the last digit goes, so each accepted digit has to bring it
  // back.
  backspace_.show();
  click_effect_1(key);
  f_audioPlay();
  // The characters '0' to '9' follow one another, so 7 is stored as '7'.
  typed_ += static_cast<char>('0' + digit);
  masked_.setText(std::string(typed_.size(), '*'));
}

void PasswordPad::onBackspace() {
  // `pop_back` on an empty string is undefined, so the method must end here when there is nothing
  // to delete.
  if (typed_.empty()) return;
  f_audioPlay();
  click_effect_2(backspace_);
  typed_.pop_back();
  masked_.setText(std::string(typed_.size(), '*'));
  backspace_.setVisible(!typed_.empty());
}

void PasswordPad::onOk() {
  // The typed digits are kept after a mismatch, so they can be corrected with backspace rather
  // than typed anew.
  if (!fst_verifyParentPassword(typed_)) {
    shake(ok_);
    f_audioPlay(std::string(sePath) + "blip01.mp3");
    return;
  }
  click_effect_1(ok_);
  f_audioPlay();
  // The panel goes before `onComplete` runs, so whatever that callback opens does not come up
  // beside the pad.
  close();
  if (options_.onComplete) options_.onComplete();
}

Ref<PasswordPad> sia_show_inputNumPassword(GateOptions options) {
  return make<PasswordPad>(stage(), std::move(options));
}

}  // namespace qox
