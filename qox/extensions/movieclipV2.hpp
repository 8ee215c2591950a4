#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qox/qox.hpp"

namespace qox {

struct PlayOptions {
  std::optional<int> startFrame;  // Outside the clip: the first frame.
  std::optional<int> endFrame;    // Outside the clip: the last. Below the start plays backwards.
  int loop = 0;                   // 0 plays without end.
  bool remove = false;            // Takes the clip off the stage when its loops are done.
  Callback onComplete;            // These two stay from one play to the next until replaced.
  Callback onEachLoopStart;
};

// Pictures shown one at a time, stepping on every display frame. Frames count from 1.
class MovieClip : public Widget {
 public:
  MovieClip(std::span<const std::string> imagePaths, std::string tag);

  void setSpeed(double speed);  // Frames a display frame, 0 to 1.
  void play();                  // From where it stands, over the whole clip.
  void play(const PlayOptions& options);
  void nextFrame();  // These three stop the play and leave the play position alone.
  void prevFrame();
  void stopAtFrame(int frame);
  int currentFrame() const { return current_; }
  int totalFrames() const { return static_cast<int>(frames_.size()); }
  void pause();  // Stops stepping; `resume` goes on with the same play.
  void resume();
  void stop() { pause(); }

 private:
  void step();
  void show(int frame);
  void finish();

  std::vector<Object> frames_;
  std::string tag_;
  Timer stepping_;
  bool hasPlayed_ = false;
  int current_ = 1;
  double position_ = 1;
  double speed_ = 1;
  int start_ = 1;
  int end_ = 1;
  int loops_ = 0;
  int loopsDone_ = 0;
  bool removesWhenDone_ = false;
  Callback onComplete_;
  Callback onEachLoopStart_;
};

namespace movieclipV2 {

// A clip of the pictures, in order; a tag lets `setTagPaused` hold it with others. A picture that cannot be loaded
// says so and leaves its frame blank.
Ref<MovieClip> newAnim(std::span<const std::string> imagePaths, std::string_view tag = {});

// Hold every clip, or those of one tag, where they are.
void setAllPaused(bool isPaused);
void setTagPaused(std::string_view tag, bool isPaused);

void help();

}  // namespace movieclipV2
}  // namespace qox
