#pragma once

#include <optional>
#include <string>

#include "qox/globals/orientation.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

namespace qox {

// A drag step as the slider's listener hears it: the touch, and where the knob now stands.
struct SliderEvent {
  TouchEvent touch;
  double percentage = 0;
  double value = 0;
};

struct SliderOptions {
  // The slider's centre, and where touches are measured from: it works as drawn only while its parent stands at the
  // screen's origin, unscaled and unturned, and it is not moved afterwards.
  std::optional<double> x;
  std::optional<double> y;
  Orientation orientation = Orientation::Horizontal;
  std::optional<double> width;  // Horizontal: 300 wide and 5 % of that high; vertical: the other way round.
  std::optional<double> height;
  double bbPixelSize = 60;                                           // The knob's diagonal.
  std::string imgPathName = std::string(qoxImgPath) + "btn_26.png";  // Or "circle" or "rect".
  Color bgColor = _W_;
  Color fgColor = _W_;
  Color bbColor = _W_;
  bool isInt = false;   // Whole values, cut toward zero.
  double minValue = 1;  // At the start end: the left, or the bottom.
  double maxValue = 100;
  std::function<void(const SliderEvent&)> listener;  // Each drag step; never for the set calls.
};

// A bar whose fill grows from its start end, with a knob that a finger drags and a value mapped from the knob's place
// onto a range.
class Slider : public Widget {
 public:
  explicit Slider(const SliderOptions& options);

  // Both unset until the first drag or set call.
  std::optional<double> percentage() const { return percentage_; }  // 0 at the start end, 1 at the far one.
  std::optional<double> value() const { return value_; }

  void fun_setValue(double value);            // Clamped into the range and kept as given.
  void fun_setPercentage(double percentage);  // Clamped to 0..1; the value is the one a drag there would give.

 private:
  bool onKnobTouched(const TouchEvent& touch);
  void place(double percentage);
  double valueAt(double percentage) const;

  SliderOptions options_;
  bool isVertical_;
  Vec2 size_;
  Vec2 origin_;  // Where touches are measured from.
  Shape fill_;
  Object knob_;
  std::optional<int> finger_;
  std::optional<double> percentage_;
  std::optional<double> value_;
};

Ref<Slider> mNewSlider(const SliderOptions& options = {});

}  // namespace qox
