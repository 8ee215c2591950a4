/*
 * Draws a bar as two strips, a track and a fill, each either one rounded rectangle or three
 * clipped frames of a sheet. makeStrip builds a strip once and layOut stretches it to a width; the
 * track is laid out only in the constructor, the fill on every show. setProgress keeps the target
 * in progress_, while shown_ holds what is on screen, so a glide that is interrupted hands its
 * present place to the next one.
 */
#include <algorithm>
#include <cmath>

#include "engine/widgets/controls.hpp"

namespace engine {
namespace {

constexpr Color kTrack = Color::grey(0.86);
constexpr Color kFill = Color::hex(0x2b6cd4);
constexpr Millis kGlide = 300ms;

}  // namespace

ProgressBar::ProgressBar(ProgressBarOptions options) : options_(std::move(options)) {
  // Negated so that NaN is replaced too; layOut divides by both sides.
  if (!(options_.frameSize.x > 0 && options_.frameSize.y > 0)) options_.frameSize = {64, 64};
  if (!options_.sheet.empty() && !imageSize(options_.sheet)) options_.sheet.clear();  // Drawn rather than blank.
  track_ = makeStrip(0, kTrack);
  fill_ = makeStrip(3, kFill);
  layOut(track_, options_.width);
  show(0);
}

// A frame of the sheet is the whole sheet seen through a window of one frame's size, so one picture serves all six.
ProgressBar::Strip ProgressBar::makeStrip(int firstFrame, Color tint) {
  Strip strip{.view = newGroup(view())};
  strip.view.setPosition(-options_.width / 2, 0);  // Its left end, half way down.
  if (options_.sheet.empty()) {
    const double h = options_.height;
    strip.drawn = newRoundedRect(strip.view, options_.width, h, h / 2).anchored(0, 0.5).tinted(tint);
    return strip;
  }
  const Vec2 frame = options_.frameSize;
  const double sheetWidth = imageSize(options_.sheet)->x;
  for (int i = 0; i < 3; ++i) {
    Group& piece = strip.pieces[static_cast<std::size_t>(i)];
    piece = newGroup(strip.view);
    piece.setClip(frame);
    const Shape sheet = newImage(piece, options_.sheet);
    // Brings the middle of the wanted frame to the middle of the window. For a sheet 384 wide with
    // frames of 64, frame 3 gives 192 - 3.5 * 64 = -32.
    sheet.setPosition(sheetWidth / 2 - (firstFrame + i + 0.5) * frame.x, 0);
  }
  return strip;
}

void ProgressBar::layOut(const Strip& strip, double width) const {
  strip.view.setVisible(width > 0);
  if (strip.drawn) {
    // Narrower than it is high, the rounded bar would lose its round ends: it is squeezed instead.
    const double h = options_.height;
    strip.drawn.setSize(std::max(width, h), h);
    strip.drawn.setXScale(width < h ? width / h : 1);
    return;
  }
  const Vec2 frame = options_.frameSize;
  // The ends keep the frame's proportions until they would overlap, then halve the width. With
  // square frames and a height of 20, a width of 100 gives 20, 60, 20, and a width of 30 gives 15,
  // 0, 15.
  const double end = std::min(options_.height * frame.x / frame.y, width / 2);
  const double middle = width - 2 * end;
  const double widths[3] = {end, middle, end};
  double left = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const Group& piece = strip.pieces[i];
    piece.setVisible(widths[i] > 0);
    piece.setXScale(std::max(widths[i], 1e-6) / frame.x);
    piece.setYScale(options_.height / frame.y);
    piece.setPosition(left + widths[i] / 2, 0);
    left += widths[i];
  }
}

void ProgressBar::show(double progress) {
  shown_ = progress;
  layOut(fill_, options_.width * progress);
}

void ProgressBar::setProgress(double progress) {
  progress_ = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
  // Comes before the early return, or a glide under way would go on drawing towards its old
  // target.
  glide_.cancel();
  if (!options_.isAnimated || shown_ == progress_) return show(progress_);
  const double from = shown_;
  const double to = progress_;
  glide_ =
      tween::to(view(), {.time = kGlide, .transition = easing::outQuad, .onUpdate = [this, from, to](double eased) {
                           show(from + (to - from) * eased);
                         }});
}

}  // namespace engine
