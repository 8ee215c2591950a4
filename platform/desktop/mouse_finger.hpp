#pragma once

#include <vector>

#include "platform/desktop/window_events.hpp"

namespace platform {

// The left mouse button as finger 0. A mouse reports a fast drag in few long steps; this fills each step with moves
// no longer than `longestStep` content units, so that a quick honest stroke arrives as one.
class MouseFinger {
 public:
  explicit MouseFinger(double longestStep = 8) : longestStep_(longestStep) {}

  void press(double x, double y, std::vector<WindowEvent>& out);
  void move(double x, double y, std::vector<WindowEvent>& out);  // Nothing while the button is up.
  void release(double x, double y, std::vector<WindowEvent>& out);
  bool isDown() const { return isDown_; }

 private:
  void moveTo(double x, double y, std::vector<WindowEvent>& out);

  double longestStep_;
  bool isDown_ = false;
  double x_ = 0, y_ = 0;
};

}  // namespace platform
