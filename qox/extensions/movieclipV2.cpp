/*
 * Plays a list of pictures as an animation by keeping one frame visible and hiding the rest. A
 * timer calls `step` on each display frame; `step` moves the fractional `position_` by the speed
 * and derives the visible `current_` from it. Pausing a clip cancels its timer, whereas the holds
 * shared through the stage leave the timers running and skip the step. `nextFrame`, `prevFrame`
 * and `stopAtFrame` change `current_` but not `position_`, so a later `resume` goes on from where
 * the play was.
 */
#include "qox/extensions/movieclipV2.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace qox {
namespace {

constexpr std::string_view kLabel = "movieclip";

// On the stage, so that a fresh app starts with nothing held.
struct Holds {
  bool isAllPaused = false;
  std::map<std::string, bool, std::less<>> tags;
};

Holds& holds() { return stage().extra<Holds>(); }

// A clip with an empty tag is held by the pause of all clips alone, even if an entry for the empty
// tag is set.
bool isHeld(const std::string& tag) {
  const Holds& all = holds();
  if (all.isAllPaused) return true;
  const auto found = all.tags.find(tag);
  return !tag.empty() && found != all.tags.end() && found->second;
}

}  // namespace

MovieClip::MovieClip(std::span<const std::string> imagePaths, std::string tag) : tag_(std::move(tag)) {
  for (const std::string& path : imagePaths) {
    Object frame = newImage(view(), path);
    if (!frame) {
      print("{}", path);
      print("{} image not found!", kLabel);
      frame = newGroup(view());  // A blank frame keeps the numbering.
    }
    frame.hide();
    frames_.push_back(frame);
  }
  end_ = totalFrames();
  show(1);
}

void MovieClip::setSpeed(double speed) { speed_ = std::clamp(speed, 0.0, 1.0); }  // Below 0 would run off the clip.

void MovieClip::play() {
  stepping_.cancel();
  // On the first play frame 1 stays up until the first step; any other frame shown would stay up beside the play.
  if ((hasPlayed_ || current_ != 1) && totalFrames() > 0) frames_[current_ - 1].hide();
  hasPlayed_ = true;
  current_ = 1, start_ = 1, end_ = totalFrames();
  loops_ = 0, loopsDone_ = 0, removesWhenDone_ = false;
  resume();
}

void MovieClip::play(const PlayOptions& options) {
  play();
  // `play()` has already started the timer, and `resume` does nothing while one runs; it is
  // cancelled until the range and callbacks are set.
  stepping_.cancel();
  const auto within = [this](int frame) { return frame >= 1 && frame <= totalFrames(); };
  if (options.startFrame) start_ = within(*options.startFrame) ? *options.startFrame : 1;
  if (options.endFrame) end_ = within(*options.endFrame) ? *options.endFrame : totalFrames();
  loops_ = options.loop;
  removesWhenDone_ = options.remove;
  if (options.onComplete) onComplete_ = options.onComplete;
  if (options.onEachLoopStart) onEachLoopStart_ = options.onEachLoopStart;
  position_ = start_;
  resume();
}

void MovieClip::nextFrame() {
  pause();
  // With 4 frames, frame 4 gives 4 % 4 + 1 = 1, so the clip wraps to its start.
  if (totalFrames() > 0) show(current_ % totalFrames() + 1);
}

void MovieClip::prevFrame() {
  pause();
  if (totalFrames() > 0) show(current_ == 1 ? totalFrames() : current_ - 1);
}

void MovieClip::stopAtFrame(int frame) {
  pause();
  if (totalFrames() > 0) show(std::clamp(frame, 1, totalFrames()));
}

void MovieClip::pause() { stepping_.cancel(); }

void MovieClip::resume() {
  // A second timer would step the clip twice per display frame.
  if (totalFrames() == 0 || stepping_) return;
  stepping_ = eachFrame([this] {
    if (!isHeld(tag_)) step();
  });
}

void MovieClip::step() {
  const int shown = current_;
  const bool isForwards = start_ <= end_;
  position_ += isForwards ? speed_ : -speed_;
  // Rounding goes back towards the frame being left, so each frame gets its full time. At speed
  // 0.25 forwards from 1, the positions 1.25, 1.5 and 1.75 still show frame 1 and 2.0 shows frame
  // 2; backwards from 4, 3.75 still shows 4.
  current_ = static_cast<int>(isForwards ? std::floor(position_) : std::ceil(position_));
  // Equality is enough because the speed is at most 1, so a step cannot jump over the frame just
  // past the end.
  if (current_ == (isForwards ? end_ + 1 : end_ - 1)) {
    position_ = current_ = start_;
    if (loops_ > 0) {
      ++loopsDone_;
      call(onEachLoopStart_);
      // The loop-start callback also runs after the last loop, just before `finish` puts the clip
      // back on its end frame.
      if (loopsDone_ == loops_) finish();
    }
  }
  // Hiding comes first, since both numbers are often the same frame, which must end up visible.
  frames_[shown - 1].hide();
  frames_[current_ - 1].show();
}

void MovieClip::finish() {
  position_ = current_ = end_;
  // Cancelled before the callback, so that a play started from `onComplete_` keeps its new timer.
  stepping_.cancel();
  if (removesWhenDone_) view().remove();
  call(onComplete_);
}

void MovieClip::show(int frame) {
  if (frame < 1 || frame > totalFrames()) return;
  frames_[current_ - 1].hide();
  current_ = frame;
  frames_[frame - 1].show();
}

namespace movieclipV2 {

Ref<MovieClip> newAnim(std::span<const std::string> imagePaths, std::string_view tag) {
  // A new clip releases its tag, which also sets going any older clips held under it.
  holds().tags[std::string(tag)] = false;
  return make<MovieClip>(stage(), imagePaths, std::string(tag));
}

void setAllPaused(bool isPaused) { holds().isAllPaused = isPaused; }

void setTagPaused(std::string_view tag, bool isPaused) { holds().tags[std::string(tag)] = isPaused; }

void help() {
  print("---------------- {} help start ----------------", kLabel);
  print("auto clip = movieclipV2::newAnim(imagePaths, \"tag\");  // Frames count from 1.");
  print("clip->play({{.startFrame = 1, .endFrame = 4, .loop = 2, .remove = true, .onComplete = done}});");
  print("clip->setSpeed(0.25);  // A frame every four display frames; at most 1.");
  print("clip->nextFrame(); clip->prevFrame(); clip->stopAtFrame(3);  // Stop the play.");
  print("clip->currentFrame(); clip->totalFrames();");
  print("clip->pause(); clip->resume(); clip->stop();");
  print("movieclipV2::setAllPaused(true); movieclipV2::setTagPaused(\"tag\", true);");
  print("---------------- {} help end ----------------", kLabel);
}

}  // namespace movieclipV2
}  // namespace qox
