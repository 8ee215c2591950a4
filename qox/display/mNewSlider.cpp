/*
 * Draws a bar with a fill and a knob, and turns the knob's place into a share of the length and a
 * value in the configured range. Drags arrive in onKnobTouched(), program calls in the two set
 * methods. Each path works out a percentage, has place() move fill and knob, and stores percentage
 * and value together, so the two stay a pair.
 */
#include "qox/display/mNewSlider.hpp"

#include <algorithm>

#include "qox/globals/fun/number_format.hpp"
#include "qox/globals/fun/scaling.hpp"

namespace qox {
namespace {

constexpr double kCorner = 15;
constexpr double kLeastFill = 0.01;  // An empty bar still shows a sliver of fill.

// A knob picture that cannot be loaded is reported and gives way to a round knob, so that the slider still drags.
Shape makeKnob(Group parent, const SliderOptions& options) {
  const double size = options.bbPixelSize;
  if (options.imgPathName == "rect") return newRect(parent, size, size);
  if (options.imgPathName != "circle") {
    if (const Shape picture = newImage(parent, options.imgPathName)) return picture;
  }
  return newCircle(parent, size / 2);
}

}  // namespace

Slider::Slider(const SliderOptions& options)
    : options_(options),
      isVertical_(options.orientation == Orientation::Vertical),
      origin_{options.x.value_or(centerX), options.y.value_or(centerY)} {
  // Length runs along the drag, so an upright slider takes it from `height`: a height of 400 alone
  // gives a bar 20 wide.
  const double length = (isVertical_ ? options.height : options.width).value_or(300);
  const double thickness = (isVertical_ ? options.width : options.height).value_or(0.05 * length);
  size_ = isVertical_ ? Vec2{thickness, length} : Vec2{length, thickness};
  const Vec2 startEnd = isVertical_ ? Vec2{0, length / 2} : Vec2{-length / 2, 0};

  view().setAnchorChildren(true);
  newRoundedRect(view(), size_.x, size_.y, kCorner).tinted(options.bgColor);
  fill_ = newRoundedRect(view(), size_.x, size_.y, kCorner).tinted(options.fgColor).at(startEnd);
  if (isVertical_) {
    fill_.setAnchor(0.5, 1);
    fill_.setYScale(kLeastFill);
  } else {
    fill_.setAnchor(0, 0.5);
    fill_.setXScale(kLeastFill);
  }
  // Clear squares as big as the knob on both ends keep the group's box, and so its place, wherever the knob is.
  for (const Vec2 end : {startEnd, -startEnd}) {
    const Shape square = newRect(view(), options.bbPixelSize, options.bbPixelSize).at(end).faded(0);
    f_objScaleToPixelSize(square, options.bbPixelSize);
  }
  const Shape knob = makeKnob(view(), options);
  knob.setFillColor(options.bbColor);
  f_objScaleToPixelSize(knob, options.bbPixelSize);
  knob.setPosition(startEnd);
  knob.onTouch([this](const TouchEvent& touch) { return onKnobTouched(touch); });
  knob_ = knob;
  view().setPosition(origin_);
}

bool Slider::onKnobTouched(const TouchEvent& touch) {
  if (touch.began()) {
    // While one finger holds the knob, a second is swallowed, so the two cannot pull it back and
    // forth.
    if (finger_) return kConsume;
    finger_ = touch.id;
    knob_.takeFocus(touch.id);
  } else if (touch.id != finger_) {
    return kConsume;
  } else if (touch.isOver()) {
    // The last event frees the knob for another finger but still runs on below, so the listener
    // hears the final place too.
    finger_.reset();
    knob_.releaseFocus();
  }
  const double half = (isVertical_ ? size_.y : size_.x) / 2;
  // On a bar 300 long, a touch 75 right of the centre gives (75 + 150) / 300 = 0.75; one far past
  // the end is held at 150 and gives 1.
  const double offset =
      std::clamp(isVertical_ ? touch.position.y - origin_.y : touch.position.x - origin_.x, -half, half);
  const double along = (offset + half) / (2 * half);
  const double percentage = isVertical_ ? 1 - along : along;  // The top of an upright slider is its far end.
  place(percentage);
  percentage_ = percentage;
  value_ = valueAt(percentage);
  call(options_.listener, SliderEvent{.touch = touch, .percentage = *percentage_, .value = *value_});
  return kConsume;
}

void Slider::fun_setValue(double value) {
  // The range may run downwards, but std::clamp needs its bounds in order. From 100 down to 0, a
  // value of 25 gives -75 / -100 = 0.75.
  const double low = std::min(options_.minValue, options_.maxValue);
  const double high = std::max(options_.minValue, options_.maxValue);
  value = std::clamp(value, low, high);
  const double range = options_.maxValue - options_.minValue;
  const double percentage = range == 0 ? 0 : std::clamp((value - options_.minValue) / range, 0.0, 1.0);
  place(percentage);
  percentage_ = percentage;
  value_ = value;
}

void Slider::fun_setPercentage(double percentage) {
  percentage = std::clamp(percentage, 0.0, 1.0);
  place(percentage);
  percentage_ = percentage;
  value_ = valueAt(percentage);
}

// At 0.25 of a length of 300 the knob stands at -75 and the fill covers 75 from the start end, so
// it stops under the knob's centre. The least fill does not shift the knob.
void Slider::place(double percentage) {
  if (isVertical_) {
    fill_.setYScale(std::max(percentage, kLeastFill));
    knob_.setY(size_.y * (0.5 - percentage));
  } else {
    fill_.setXScale(std::max(percentage, kLeastFill));
    knob_.setX(size_.x * (percentage - 0.5));
  }
}

double Slider::valueAt(double percentage) const {
  const double value = options_.minValue + (options_.maxValue - options_.minValue) * percentage;
  // Halfway from 1 to 100 is 50.5, or 50 for whole values; if formatting yields no number, the
  // unrounded value stands.
  return numberFormat(value, options_.isInt ? "%d" : "%.2f").value_or(value);
}

Ref<Slider> mNewSlider(const SliderOptions& options) { return make<Slider>(stage(), options); }

}  // namespace qox
