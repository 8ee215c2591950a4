#pragma once

#include <string>

#include "engine/widgets/controls.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

namespace qox {

struct CheckBoxTextOptions {
  double w = 240;
  double h = 80;
  double checkBoxPixelSize = 60;
  Color bgColor = _xw_1_1;   // The panel's gradient runs from this colour...
  Color bgColor2 = _xw_1_2;  // ...to this one,
  Direction bgColorDirection = Direction::Up;
  Color strokeColor = _xw_b1_3;  // The outline, shown while the box is on.
  bool isOn = false;
  std::string text = "Label";
  Color textColor = _xw_b1_3;
  Callback onComplete;  // After each change of state that a touch makes.
};

struct CheckBoxImgTextOptions {
  double pixelSize = 300;  // The card's side.
  double checkBoxPixelSize = 60;
  Color bgColor = Color::grey(0, 0.3);
  std::string imgPathName = std::string(qoxImgPath) + "no_cat_1.png";
  bool isOn = false;
  std::string text = "Label";
  Color textColor = _W_;
  Callback onComplete;
};

// A labelled panel or picture card with the engine's check box in it, switched by a touch anywhere on it. Its origin
// is the panel's centre. A touch that comes down on the card outside the small box switches it at once, unless the
// caller switches the box itself (on a scroll view's tap, say); a press on the small box is the box's own and switches
// it when the finger lifts.
class CheckBox : public Widget {
 public:
  explicit CheckBox(const CheckBoxTextOptions& options);
  explicit CheckBox(const CheckBoxImgTextOptions& options);

  bool isOn() const { return isOn_; }
  // Switches to the state and calls `onComplete`, not the builder's; the same state changes nothing but the call.
  void setState(bool isOn, Callback onComplete = {});
  // With false, a touch on the card passes by to whoever listens beneath or after, and switches nothing.
  void setCardToggle(bool isOn) { isCardToggle_ = isOn; }

  Shape rect_bg() const { return panel_; }
  Ref<Switch> checkboxSwitch() const { return switch_; }
  Text text_label() const { return label_; }
  Shape img_() const { return picture_; }  // Of the picture card.

 private:
  void makeSwitch(double size, Vec2 at, bool isOn);
  void listenOnCard();
  void applied();  // The state the switch shows becomes the box's.

  bool isOn_ = false;
  bool hasOutline_ = false;  // The text panel shows its state by its outline.
  bool isCardToggle_ = true;
  Callback onComplete_;
  Shape panel_;
  Ref<Switch> switch_;
  Text label_;
  Shape picture_;
};

Ref<CheckBox> mCheckBoxText(const CheckBoxTextOptions& options = {});
Ref<CheckBox> mCheckBoxImgText(const CheckBoxImgTextOptions& options = {});

}  // namespace qox
