/*
 * Shows the current value on a plate; a press moves one place on, shows the new value and passes
 * it to the callback. The list must not be empty: the constructor reads its front and step takes a
 * remainder by its size.
 */
#include "src/scene_other/eye_care_picker.hpp"

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var_palette.hpp"

namespace app {

EyeCarePicker::EyeCarePicker(std::vector<std::string> values, OnPicked onPicked)
    : values_(std::move(values)), onPicked_(std::move(onPicked)) {
  const Shape plate = newRoundedRect(view(), 120, 40, 9).tinted(Color{0.1, 0.9, 0.9, 0.6}).stroked(3, _W_);
  f_objScaleToHeightSize(plate, 66);
  value_ = newText(view(), values_.front(), {.size = 60}).tinted(_WORD_COLOR_3_);
  f_objScaleToHeightSize(value_, 60);
  view().onTouch([this](const TouchEvent& touch) {
    if (touch.began()) step();
    return kConsume;
  });
}

// Changes the text alone, so the next tap still counts on from position_.
void EyeCarePicker::showValue(const std::string& value) { value_.setText(value); }

void EyeCarePicker::step() {
  f_audioPlay();
  position_ = (position_ + 1) % values_.size();
  showValue(values_[position_]);
  onPicked_(values_[position_]);
}

}  // namespace app
