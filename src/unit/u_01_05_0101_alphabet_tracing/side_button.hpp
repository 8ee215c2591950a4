#pragma once

#include "src/names.hpp"

namespace app::unit::alphabet_tracing {

// A button of the letter view that waits off screen at a side and slides in when the view opens: the three mode
// buttons on the right, the two arrows on the left. The `order`-th of a row moves 100 ms after the one before.
class SideButton : public Widget {
 public:
  static constexpr Tag kTurning = "tag_abc_rotation";

  SideButton(const std::string& picture, double pixelSize, Vec2 rest, bool fromLeft, int order);

  void fun_goIn();
  void fun_goOut();
  // The mode in force turns, and no other.
  void fun_rotation();

  Shape picture() const { return picture_; }

 private:
  Shape picture_;
  Vec2 rest_, off_;
  Millis delay_;
};

}  // namespace app::unit::alphabet_tracing
