#include <algorithm>
#include <cmath>

#include "engine/widgets/controls.hpp"

namespace engine {
namespace {

constexpr double kHeight = 16;
constexpr Color kTrack = Color::grey(0.86);
constexpr Color kFill = Color::hex(0x2b6cd4);

}  // namespace

ProgressBar::ProgressBar(double width) : width_(width) {
  newRoundedRect(view(), width, kHeight, kHeight / 2).tinted(kTrack);
  bar_ = newRoundedRect(view(), width, kHeight, kHeight / 2).anchored(0, 0.5).at(-width / 2, 0).tinted(kFill);
  setProgress(0);
}

void ProgressBar::setProgress(double progress) {
  progress_ = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
  bar_.setSize(width_ * progress_, kHeight);
  bar_.setVisible(progress_ > 0);
}

}  // namespace engine
