/*
 * Holds one word picture that moves between three places: off screen, at rest in the margin, and
 * enlarged in the middle. Filling it works out the resting place and scale, which sliding in and
 * going back both use, so it must be filled before it is brought in. Touches on the picture and on
 * the close button go to the callbacks given at construction, and the owner decides what follows.
 */
#include "src/unit/u_01_05_0101_alphabet_tracing/word_slot.hpp"

#include <algorithm>

#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "src/unit/word_picture.hpp"

namespace app::unit::alphabet_tracing {

WordSlot::WordSlot(Vec2 rest, Vec2 off, int order, std::function<void(WordSlot&, const TouchEvent&)> onTouched,
                   Callback onClosed, Room room)
    : place_(rest), rest_(rest), off_(off), room_(room), delay_(Millis(100 * (order - 1))) {
  content_ = newGroup(view());
  view().at(off.x, off.y).hidden();
  content_.onTouch([this, onTouched = std::move(onTouched)](const TouchEvent& touch) {
    onTouched(*this, touch);
    return kConsume;
  });
  close_ = newImage(view(), std::string(qoxImgPath) + "x.png").at(104, -104).hidden();
  f_objScaleToPixelSize(close_, 48);
  close_.onTouch([onClosed = std::move(onClosed)](const TouchEvent& touch) {
    if (touch.began()) onClosed();
    return kConsume;
  });
}

void WordSlot::fun_imgFill(const std::string& word, const PictureChoice& picture) {
  content_.removeChildren();
  circle_ = newCircle(content_, 128).tinted({0, 0, 0, 0});
  const Shape shown = newWordPicture(content_, picture);
  f_objScaleToPixelSize(shown, 256);
  // A wide picture takes more of the margin than a tall one of the same diagonal.
  const double width = shown.scaledSize().x, room = room_.right - room_.left;
  // A picture 256 wide in a room of 128 rests at scale 0.5; half is then 64, and the centre stays
  // at least that far from both ends of the room.
  restScale_ = width > room ? room / width : 1;
  const double half = restScale_ * width / 2;
  rest_ = {std::clamp(place_.x, room_.left + half, std::max(room_.left + half, room_.right - half)), place_.y};
  close_.hide();
  word_ = word;
}

void WordSlot::fun_goIn() {
  // Hidden until its delay is over, when onStart shows it.
  view().hide();
  tween::to(view(), {.delay = delay_, .time = 300ms, .position = rest_, .scale = restScale_, .onStart = [this] {
                       view().show();
                     }});
}

// The third slot is out after 200 + 300 ms, within the 600 ms the scene waits before refilling it.
void WordSlot::fun_goOut() {
  tween::to(view(),
            {.delay = delay_, .time = 300ms, .position = off_, .scale = 1, .onComplete = [this] { view().hide(); }});
}

void WordSlot::fun_centerShow(Vec2 middle) {
  view().toFront();
  // Scale 2 is absolute: a picture shrunk to fit the margin grows by more than double.
  tween::to(view(), {.time = 300ms, .position = middle, .scale = 2});
  close_.show();
  circle_.setAlpha(1);
  circle_.setFillColor({0, 0, 0, 0.3});
}

void WordSlot::fun_backToInit() {
  // Left set, the next tap would toggle it off and only shake the picture instead of bringing it
  // to the middle.
  isCenterShow = false;
  tween::to(view(), {.time = 300ms, .position = rest_, .scale = restScale_});
  close_.hide();
  circle_.setFillColor({0, 0, 0, 0});
}

}  // namespace app::unit::alphabet_tracing
