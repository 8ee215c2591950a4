/*
 * Turns mouse button and motion reports into touch events for one finger, cutting long moves into
 * short ones.
 */
#include "platform/desktop/mouse_finger.hpp"

#include <cmath>

namespace platform {

void MouseFinger::press(double x, double y, std::vector<WindowEvent>& out) {
  // A second press without a release first ends the old stroke where it last was, so Began and
  // Ended stay paired.
  if (isDown_) release(x_, y_, out);
  isDown_ = true;
  x_ = x, y_ = y;
  out.emplace_back(TouchInput{TouchPhase::Began, 0, x, y});
}

void MouseFinger::move(double x, double y, std::vector<WindowEvent>& out) {
  if (isDown_) moveTo(x, y, out);
}

void MouseFinger::release(double x, double y, std::vector<WindowEvent>& out) {
  if (!isDown_) return;
  moveTo(x, y, out);
  isDown_ = false;
  out.emplace_back(TouchInput{TouchPhase::Ended, 0, x, y});
}

void MouseFinger::moveTo(double x, double y, std::vector<WindowEvent>& out) {
  const double distance = std::hypot(x - x_, y - y_);
  if (distance == 0) return;
  // Rounding up keeps each step within the limit: a move of 20 with a limit of 8 gives 3 steps of
  // about 6.7.
  const int steps = static_cast<int>(std::ceil(distance / longestStep_));
  for (int step = 1; step <= steps; ++step) {
    const double t = static_cast<double>(step) / steps;
    out.emplace_back(TouchInput{TouchPhase::Moved, 0, x_ + (x - x_) * t, y_ + (y - y_) * t});
  }
  x_ = x, y_ = y;
}

}  // namespace platform
