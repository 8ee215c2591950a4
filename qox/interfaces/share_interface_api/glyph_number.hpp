#pragma once

#include <vector>

#include "qox/globals/var_palette.hpp"
#include "qox/qox.hpp"

namespace qox {

struct GlyphNumberOptions {
  double value = 0;  // A whole number.
  double scale = 0.2;
  int style = 1;
  double spacing = 0;  // Between one digit's right edge and the next one's left edge.
  int maximum = 999;   // Also fixes the digit count: 999 draws 7 as "007".
};

// A counter drawn from digit pictures, clamped to 0..maximum and padded with zeros, changed in place.
class GlyphNumber : public Widget {
 public:
  explicit GlyphNumber(const GlyphNumberOptions& options);

  // Rounds half up, redraws every digit and tints the new ones with the colour last set.
  void fun_set_num(double value);

  double number() const { return number_; }  // As last given, before clamping.
  const std::vector<Group>& t_g_num() const { return digits_; }
  std::string shown() const;  // The digits drawn, as text.

  void applyFillColor(const Color& color) override;

 private:
  void build(double value);

  GlyphNumberOptions options_;
  std::vector<Group> digits_;
  std::string shown_;
  double number_ = 0;
  Color color_ = _W_;
};

Ref<GlyphNumber> sia_make_nums(const GlyphNumberOptions& options = {});

}  // namespace qox
