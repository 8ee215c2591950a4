#pragma once

#include <functional>
#include <string>

#include "engine/widgets/controls.hpp"
#include "qox/display/mNewSlider.hpp"

namespace qox {

struct ParamRowOptions {
  std::string strLabel = "label";
  double x = 300, y = 60;  // The label's centre; the field and the slider follow it to the right.
  double minValue = 1, maxValue = 100;
  bool isInt = false;
  std::function<void(double value)> listener;                           // Each slider step, with the slider's value.
  std::function<void(const std::string& text)> textFieldValueListener;  // Each edit of the field.
};

// One line of the particle editor: the key, a field for a typed number and a slider over the key's range.
class ParamRow : public Widget {
 public:
  explicit ParamRow(const ParamRowOptions& options);

  // Shows the value in the field as it is and moves the knob as far as its range allows.
  void fun_setValue(double value);

  Ref<TextField> textFieldValue;
  Ref<Slider> slider_;
};

Ref<ParamRow> fun_make_paramRow(const ParamRowOptions& options = {});

}  // namespace qox
