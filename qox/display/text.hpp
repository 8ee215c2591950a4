#pragma once

#include <fmt/core.h>

#include <string>

#include "qox/globals/var_palette.hpp"

namespace qox {

struct AfterglowOptions {
  std::string text = "Nil";
  Font font = Font::Bold;
  double size = 99;
  // Where the back copy lies: 1 up, 2 up and right, and on clockwise to 8 up and left; any other number makes it a
  // halo, right behind and a little larger.
  int type = 8;
  double xAfterGlow = 3.6;
  double yAfterGlow = 3.6;
  Color textColor_before = _POWDERBLUE_;
  Color textColor_after = _W_;
};

// A text with a copy of itself behind it, offset or enlarged, in a group placed by the centre of its content.
class AfterglowText : public Widget {
 public:
  explicit AfterglowText(const AfterglowOptions& options);

  void fun_setText(const std::string& text);
  template <class Number>
  requires std::is_arithmetic_v<Number>
  void fun_setText(Number number) { fun_setText(fmt::format("{}", number)); }

  Text text_a() const { return back_; }
  Text text_b() const { return front_; }

 private:
  Text back_;
  Text front_;
};

Ref<AfterglowText> newTextAfterglow(const AfterglowOptions& options = {});

}  // namespace qox
