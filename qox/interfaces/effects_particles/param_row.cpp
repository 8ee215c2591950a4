/*
 * Lays out a label, a text field and a slider in one line and links them in one direction: moving
 * the slider rewrites the field and reports the number. Typing is only passed on as text to its
 * own listener, and `fun_setValue` lets the holder set both controls.
 */
#include "qox/interfaces/effects_particles/param_row.hpp"

#include <cmath>

#include "qox/interfaces/effects_particles/particle_table_text.hpp"

namespace qox {
namespace {

// The label starts 80 left of the row's x and long keys shrink to this width, so that every row's field lines up.
constexpr double kLabelWidth = 380;

}  // namespace

ParamRow::ParamRow(const ParamRowOptions& options) {
  const Text label = newText(view(), options.strLabel, {.size = 45}).anchored(0, 0.5).at(options.x - 80, options.y);
  // Only labels that are too wide are scaled: one of 475 shrinks to 0.8. Anchored at its left
  // edge, the label then ends at x + 300 at most, short of the field's position at x + 360.
  if (label.width() > kLabelWidth) label.scaled(kLabelWidth / label.width());

  textFieldValue = make<TextField>(view(), TextFieldOptions{.size = {90, 45},
                                                            .onEdit = [listener = options.textFieldValueListener](
                                                                          EditPhase phase, const std::string& text) {
                                                              if (phase == EditPhase::Editing && listener)
                                                                listener(text);
                                                            }});
  textFieldValue.at(options.x + 360, options.y);

  slider_ = view().insert(mNewSlider({
      .x = options.x + 600,
      .y = options.y,
      .width = 300,
      .bbPixelSize = 45,
      .isInt = options.isInt,
      .minValue = options.minValue,
      .maxValue = options.maxValue,
      .listener =
          [this, isInt = options.isInt, listener = options.listener](const SliderEvent& event) {
            // Fractions are cut to two decimals before use, 0.1278 becoming 0.13, so the field and
            // the listener get the same number.
            const double value = isInt ? event.value : std::round(event.value * 100) / 100;
            textFieldValue->setText(tableNumber(value));
            if (listener) listener(value);
          },
  }));
}

// Unlike a drag, this does not round the value to two decimals first.
void ParamRow::fun_setValue(double value) {
  textFieldValue->setText(tableNumber(value));
  slider_->fun_setValue(value);
}

Ref<ParamRow> fun_make_paramRow(const ParamRowOptions& options) { return make<ParamRow>(stage(), options); }

}  // namespace qox
