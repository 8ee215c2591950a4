/*
 * Draws a number as a row of digit pictures. Each change removes the old digits, builds the new
 * row from the clamped, padded text and puts the last colour back on.
 */
#include "qox/interfaces/share_interface_api/glyph_number.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "qox/interfaces/share_interface_api/glyph_letter.hpp"

namespace qox {

GlyphNumber::GlyphNumber(const GlyphNumberOptions& options) : options_(options) {
  view().setAnchorChildren(true);
  build(options.value);
}

void GlyphNumber::fun_set_num(double value) {
  for (const Group& digit : digits_) digit.remove();
  digits_.clear();
  build(std::floor(value + 0.5));
  // The new pictures know nothing of the earlier tint, so it is applied again.
  view().setFillColor(color_);
}

std::string GlyphNumber::shown() const { return shown_; }

void GlyphNumber::applyFillColor(const Color& color) {
  color_ = color;
  Widget::applyFillColor(color);
}

void GlyphNumber::build(double value) {
  number_ = value;
  // A negative maximum counts as 0, since std::clamp needs its lower bound not to exceed the
  // upper.
  const int maximum = std::max(options_.maximum, 0);
  const long long clamped = std::llround(std::clamp(value, 0.0, static_cast<double>(maximum)));
  const std::size_t width = std::to_string(maximum).size();
  shown_ = std::to_string(clamped);
  if (shown_.size() < width) shown_.insert(0, width - shown_.size(), '0');

  double left = options_.spacing;
  for (const char character : shown_) {
    const Group digit = newAnchoredGroup(view());
    newImage(digit, digitImagePath(character - '0', options_.style)).scaled(options_.scale);
    const double digitWidth = digit.width();
    // Digits are placed by their centres: with two digits 20 wide and a spacing of 2, they stand
    // at 12 and 34.
    digit.setPosition(left + digitWidth / 2, 0);
    left += digitWidth + options_.spacing;
    digits_.push_back(digit);
  }
}

Ref<GlyphNumber> sia_make_nums(const GlyphNumberOptions& options) { return make<GlyphNumber>(stage(), options); }

}  // namespace qox
