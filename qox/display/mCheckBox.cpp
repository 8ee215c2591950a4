/*
 * Builds a text panel or a picture card around one engine switch and keeps the object's own state
 * in step with it. Both constructors lay out panel, switch and label, then make the whole card
 * listen for touches. A press on the switch, a touch on the card and setState() all end in
 * applied(), which copies the switch's state and sets the text panel's outline. The panel must
 * exist before the switch, since makeSwitch() already runs applied().
 */
#include "qox/display/mCheckBox.hpp"

#include <algorithm>

#include "qox/globals/fun/fills.hpp"
#include "qox/globals/fun/scaling.hpp"

namespace qox {
namespace {

constexpr double kCorner = 15;
constexpr double kOutline = 6;

// Left-aligned and centred on its line: its left edge at `left`.
Text label(Group parent, const std::string& text, double size, double left, double y, const Color& color) {
  return newText(parent, text, {.size = size}).anchored(0, 0.5).at(left, y).tinted(color);
}

}  // namespace

CheckBox::CheckBox(const CheckBoxTextOptions& options) : hasOutline_(true), onComplete_(options.onComplete) {
  const double w = options.w;
  const double size = options.checkBoxPixelSize;
  panel_ = newRoundedRect(view(), w, options.h, kCorner).stroked(0, options.strokeColor);
  f_fillShpaeGradient(panel_, options.bgColor, options.bgColor2, options.bgColorDirection);
  // With the default width of 240 and box of 60, the box's centre lies at -115.2 + 30 = -85.2 and
  // the label starts at -85.2 + 32.4 = -52.8.
  const Vec2 switchAt{-0.48 * w + size / 2, 0};
  makeSwitch(size, switchAt, options.isOn);
  label_ = label(view(), options.text, 64, switchAt.x + 0.54 * size, 0, options.textColor);
  const double widest = 0.9 * (w - size);
  if (label_.width() > widest) f_objScaleToPixelSize(label_, widest);  // Its diagonal, not its width, as it was.
  listenOnCard();
}

CheckBox::CheckBox(const CheckBoxImgTextOptions& options) : onComplete_(options.onComplete) {
  const double side = options.pixelSize;
  const double size = options.checkBoxPixelSize;
  panel_ = newRoundedRect(view(), side, side, kCorner).tinted(options.bgColor);
  picture_ = newImage(view(), options.imgPathName).at(0, -0.09 * side);
  f_objScaleToPixelSize(picture_, side);
  const Vec2 switchAt{(size - side) / 2, (side - size) / 2};  // In the card's bottom left corner.
  makeSwitch(size, switchAt, options.isOn);
  // With a side of 300 and a box of 60, the box sits at (-120, 120) and the label starts at -75,
  // which leaves it min(210, 150 - 30 + 75) = 195.
  const double labelLeft = switchAt.x + 0.75 * size;
  label_ = label(view(), options.text, 45, labelLeft, switchAt.y, options.textColor);
  // A long label stops a tenth of the card short of its right edge rather than running up to it.
  const double room = std::min(0.7 * side, side / 2 - 0.1 * side - labelLeft);
  if (label_.width() > room) f_objScaleToWidthSize(label_, room);
  listenOnCard();
}

void CheckBox::makeSwitch(double size, Vec2 at, bool isOn) {
  switch_ = make<Switch>(view(), SwitchOptions{.size = size, .isOn = isOn, .onPress = [this](bool) {
                                                 // The state is stored before the callback runs, so a
                                                 // listener that asks isOn() gets the new answer.
                                                 applied();
                                                 call(onComplete_);
                                               }});
  switch_.setPosition(at);
  applied();
}

void CheckBox::listenOnCard() {
  view().onTouch([this](const TouchEvent& touch) {
    if (!isCardToggle_) return kPassOn;
    // Only the beginning switches; later events of the touch are just consumed, or one touch would
    // switch several times.
    if (touch.began()) {
      switch_->setState(!switch_->isOn());
      applied();
      call(onComplete_);
    }
    return kConsume;
  });
}

void CheckBox::setState(bool isOn, Callback onComplete) {
  switch_->setState(isOn);
  applied();
  call(onComplete);
}

void CheckBox::applied() {
  isOn_ = switch_->isOn();
  if (hasOutline_) panel_.setStrokeWidth(isOn_ ? kOutline : 0);
}

Ref<CheckBox> mCheckBoxText(const CheckBoxTextOptions& options) { return make<CheckBox>(stage(), options); }

Ref<CheckBox> mCheckBoxImgText(const CheckBoxImgTextOptions& options) { return make<CheckBox>(stage(), options); }

}  // namespace qox
