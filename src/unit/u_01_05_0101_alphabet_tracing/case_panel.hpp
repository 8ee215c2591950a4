#pragma once

#include <array>

#include "src/names.hpp"

namespace app::unit::alphabet_tracing {

// The corner panel that switches every letter between capitals and small letters: it shows the current letter in the
// case in force, over an arrow that turns a quarter at each switch.
class CasePanel : public Widget {
 public:
  CasePanel();

  void fun_arrowRotation();
  void fun_inVisible();
  void fun_showAlphabet(int letter, bool upper);  // 1 to 26.

 private:
  Shape arrow_;
  std::array<Shape, 26> upper_, lower_;
};

}  // namespace app::unit::alphabet_tracing
