/*
 * Shows one picture of a set and, after a touch, moves the whole view away, swaps the picture
 * there and moves it back. `order_` holds picture numbers counted from 1, `cursor_` walks through
 * it, and a touch that begins while `isTouch_` is set has no effect. `touched` waits for
 * `touchDelay` before `change` runs the outward tween, the swap and the return tween. The timers
 * and tweens all carry `tag_`.
 */
#include "qox/interfaces/effects_animation/image_changer.hpp"

#include <numeric>

#include "qox/extensions/table.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"

namespace qox {

std::vector<std::string> numberPictures() {
  std::vector<std::string> pictures;
  for (int digit = 0; digit <= 9; ++digit)
    pictures.push_back(std::string(qoxImgPath) + "num_5_" + std::to_string(digit) + ".png");
  return pictures;
}

// Keeps the order of `numberPictures`, since a word is looked up by picture number: picture 1 goes
// with "zero".
std::vector<std::string> numberWords() {
  return {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
}

// `tag_` reads `options_` because the parameter has been moved from, so `options_` has to be
// declared before it.
ImageChanger::ImageChanger(ImageChangerOptions options)
    : options_(std::move(options)), tag_(options_.tag.orElse(Tag(view()))) {
  order_.resize(options_.t_imgPathName.size());
  std::iota(order_.begin(), order_.end(), 1);
  if (options_.isRandomSortExe) table::randomSort(order_);
  view().setAnchorChildren(true);
  for (const std::string& path : options_.t_imgPathName) {
    const Shape picture = pictures_.emplace_back(newImage(view(), path));
    if (options_.pixelSize) f_objScaleToPixelSize(picture, *options_.pixelSize);
    picture.hide();
  }
  scale_ = view().scale();
  if (!order_.empty()) {
    currentImgIndex_ = order_.front();
    pictureAt(currentImgIndex_).show();
  }
  view().setPosition(options_.x.value_or(centerX), options_.y.value_or(centerY));
  view().onTouch([this](const TouchEvent& touch) {
    if (!isTouch_ && touch.began()) touched();
    return kConsume;
  });
}

void ImageChanger::touched() {
  isTouch_ = true;
  after(
      600ms, [this] { isTouch_ = false; }, tag_);
  if (options_.touchBegan) options_.touchBegan();
  // Restarts the wait: touches at 0 and 700 ms with a delay of 1000 ms lead to one change, at 1700
  // ms.
  tH_exeChangeImg.cancel();
  tH_exeChangeImg = after(
      options_.touchDelay, [this] { change(); }, tag_);
  // The word follows the picture's number, not its place in the shuffled order. A number of 0
  // would wrap to a huge index and fail the size test below.
  const auto word = static_cast<std::size_t>(currentImgIndex_ - 1);
  if (options_.isPlaySoundWord && word < options_.t_sound_word.size()) {
    f_audioPlayWords(options_.t_sound_word[word], kVoice, 2);
  }
}

void ImageChanger::change() {
  if (order_.empty()) return;
  isTouch_ = true;
  preImgIndex_ = currentImgIndex_;
  // With the order 3, 1, 2 the changes show 1, then 2, then the front of a new shuffle, which may
  // be 2 again.
  if (++cursor_ >= order_.size()) {
    table::randomSort(order_);  // A fresh order each round, whatever the first one was.
    cursor_ = 0;
  }
  currentImgIndex_ = order_[cursor_];
  const Group changer = view();
  // Kept so that the return leg can come back here after `eX` or `eY` has led elsewhere.
  const Vec2 place = changer.position();
  changer.setAlpha(options_.sAlpha);
  tween::to(changer, {.time = options_.time,
                      .position = Vec2{options_.eX.value_or(place.x), options_.eY.value_or(place.y)},
                      .xScale = options_.eXScale.value_or(scale_.x),
                      .yScale = options_.eYScale.value_or(scale_.y),
                      .rotation = options_.eRotation,
                      .alpha = options_.eAlpha,
                      .transition = options_.eTransition,
                      .tag = tag_,
                      .onComplete = [this, place] {
                        after(
                            options_.returnDelay,
                            [this, place] {
                              // Hide before show: when both numbers are the same, as with a single
                              // picture, the reverse order would leave nothing visible.
                              pictureAt(preImgIndex_).hide();
                              pictureAt(currentImgIndex_).show();
                              view().setAlpha(options_.eAlpha);
                              tween::to(view(),
                                        {.time = options_.time,
                                         .position = Vec2{options_.sX.value_or(place.x), options_.sY.value_or(place.y)},
                                         .xScale = options_.sXScale.value_or(scale_.x),
                                         .yScale = options_.sYScale.value_or(scale_.y),
                                         .rotation = options_.sRotation,
                                         .alpha = options_.sAlpha,
                                         .transition = options_.sTransition,
                                         .tag = tag_,
                                         .onComplete = [this] { isTouch_ = false; }});
                            },
                            tag_);
                      }});
}

Ref<ImageChanger> effect_anim_touch_changeImg_1(ImageChangerOptions options) {
  return make<ImageChanger>(stage(), std::move(options));
}

}  // namespace qox
