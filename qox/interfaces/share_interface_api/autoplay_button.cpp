/*
 * Stacks two faces and an icon, and changes the flag, the active face and the icon's turning
 * together in each switch.
 */
#include "qox/interfaces/share_interface_api/autoplay_button.hpp"

namespace qox {

AutoplayButton::AutoplayButton(const AutoplayButtonOptions& options) {
  newImage(view(), options.bg_img).scaled(options.bg_xScale, options.bg_yScale);
  active_ = newImage(view(), options.bg_img_2).scaled(options.bg_xScale, options.bg_yScale).hidden();
  icon_ = newImage(view(), options.img);
  view().setPosition(options.x.value_or(screenRight - 132), options.y.value_or(screenTop + 66));
}

void AutoplayButton::fun_autoplayOn() {
  isAutoplay_ = true;
  active_.show();
  // Without this, a second call while on would add another endless turn to the same icon. Starting
  // from 0 makes each round end where the next begins.
  tween::cancelOn(icon_);
  icon_.setRotation(0);
  tween::to(icon_, {.time = 3000ms, .rotation = 360, .iterations = kForever});
}

void AutoplayButton::fun_autoplayOff() {
  isAutoplay_ = false;
  active_.hide();
  tween::cancelOn(icon_);
  icon_.setRotation(0);
}

Ref<AutoplayButton> sia_make_btn_autoplay(const AutoplayButtonOptions& options) {
  return make<AutoplayButton>(stage(), options);
}

}  // namespace qox
