#include <algorithm>
#include <array>
#include <memory>

#include "qox/globals/fun/bounds.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun/vectors.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/share_interface_api/back_button.hpp"

namespace qox {
namespace {

// What a press of the slide button shows: a target in the middle, a row of arrows leading to it and a finger that
// glides there. They lie on the stage, above every layer of the screen, and go with the button.
class SlideBackButton {
 public:
  SlideBackButton(BackButton button, BackButtonOptions options)
      : button_(button), options_(std::move(options)), home_(button.position()) {
    if (!options_.tag) options_.tag = Tag(button_);
  }

  bool onTouch(const TouchEvent& touch) {
    if (touch.began()) {
      press(touch);
    } else if (isFocused_ && touch.moved()) {
      follow(touch);
      if (target_ && isObjPointInsideBounds(button_.localToContent(), target_)) confirm(touch);
    } else if (isFocused_ && touch.isOver()) {
      release();
      clearPath();
    }
    return kConsume;
  }

 private:
  void press(const TouchEvent& touch) {
    button_.takeFocus();
    isFocused_ = true;
    follow(touch);
    clearPath();
    const Vec2 targetAt{centerX, home_.y};
    target_ = newImage(stage(), std::string(qoxImgPath) + "btn_218.png").at(targetAt).faded(0.6);
    f_objScaleToPixelSize(target_, button_.width());
    target_.removeWith(button_);

    // The row starts at the button's edge, so that no arrow lies over its face, and leads a seventh at a time.
    const double face = button_.width() * button_.xScale() / 2;
    const double step = std::max(f_twoPointLength(home_, targetAt) - face, 0.0) / 7;
    const double angle = f_twoPointRotation(home_, targetAt) + 90;
    static const std::array<Color, 6> kColors = {_P_, _I_, _B_, _G_, _Y_, _O_};
    for (int i = 0; i < 6; ++i) {
      const Shape arrow = newImage(stage(), std::string(qoxImgPath) + "arrow_2.png")
                              .tinted(kColors[i])
                              .faded(0.6)
                              .rotated(angle)
                              .at(home_ + f_angle2Vec(angle) * (face + step * (i + 0.5)));
      f_objScaleToPixelSize(arrow, step);
      arrow.removeWith(button_);
      arrows_[i] = arrow;
    }

    hint_.remove();
    hint_ = newImage(stage(), std::string(qoxImgPath) + "finger_4.png").at(home_).anchored(0.5, 0).faded(0.6);
    hint_.removeWith(button_);
    const Shape hint = hint_;
    tween::to(hint_,
              {.time = 1500ms, .position = targetAt, .tag = options_.tag, .onComplete = [hint] { hint.remove(); }});
    if (options_.fun_touchBegan) options_.fun_touchBegan(touch);
  }

  // The back key's press carries no place: the button then stays where it is.
  void follow(const TouchEvent& touch) const {
    if (touch.hasPosition) button_.setX(button_.parent().contentToLocal(touch.position).x);
  }

  void confirm(const TouchEvent& touch) {
    release();
    clearPath();
    hint_.remove();
    if (options_.fun_exe) options_.fun_exe(touch);
  }

  void release() {
    button_.releaseFocus();
    isFocused_ = false;
    tween::to(button_, {.time = 300ms, .position = home_, .transition = easing::outBack, .tag = options_.tag});
  }

  void clearPath() {
    target_.remove();
    target_ = {};
    for (Shape& arrow : arrows_) arrow.remove();
  }

  BackButton button_;
  BackButtonOptions options_;
  Vec2 home_;  // Where it was built, and where it glides back to.
  bool isFocused_ = false;
  Shape target_;
  std::array<Shape, 6> arrows_;
  Shape hint_;
};

}  // namespace

BackButton sia_make_btn_back_2(const BackButtonOptions& options) {
  BackButton button = newBackButtonFace(options);
  auto slide = std::make_shared<SlideBackButton>(button, options);
  button.onTouch([slide](const TouchEvent& touch) { return slide->onTouch(touch); });
  return button;
}

}  // namespace qox
