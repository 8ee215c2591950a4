/*
 * Slides a button between its resting place and a spot beyond the screen's edge, hidden while it
 * waits there.
 */
#include "src/unit/u_01_05_0101_alphabet_tracing/side_button.hpp"

#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"

namespace app::unit::alphabet_tracing {

SideButton::SideButton(const std::string& picture, double pixelSize, Vec2 rest, bool fromLeft, int order)
    : delay_(Millis(100 * (order - 1))) {
  picture_ = newImage(view(), picture);
  f_objScaleToPixelSize(picture_, pixelSize);
  const double width = view().width();
  rest_ = rest;
  // A whole width past the edge at the same height, so the slide is level.
  off_ = {fromLeft ? screenLeft - width : screenRight + width, rest.y};
  view().at(off_.x, off_.y).hidden();
}

void SideButton::fun_goIn() {
  tween::to(view(), {.delay = delay_, .time = 300ms, .position = rest_, .onStart = [this] { view().show(); }});
}

void SideButton::fun_goOut() {
  tween::to(view(), {.delay = delay_, .time = 300ms, .position = off_, .onComplete = [this] { view().hide(); }});
}

void SideButton::fun_rotation() {
  // The tag is shared by the buttons, so this also stops whichever one was turning before.
  tween::cancelTag(kTurning);
  picture_.setRotation(0);
  tween::to(picture_, {.time = 3333ms, .rotation = 360, .iterations = kForever, .tag = kTurning});
}

}  // namespace app::unit::alphabet_tracing
