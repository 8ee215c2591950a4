#pragma once

#include <cstdint>

#include "engine/core/basics.hpp"
#include "engine/core/tag.hpp"

namespace engine {

// A checked handle to a timer or a frame listener. Through an empty or finished one, calls do nothing.
class Timer {
 public:
  Timer() = default;
  explicit Timer(std::uint64_t id) : id_(id) {}

  explicit operator bool() const;  // True until it has run out or been cancelled, also while paused.
  bool isPaused() const;
  void pause() const;  // It keeps its remaining time.
  void resume() const;
  void cancel() const;

 private:
  std::uint64_t id_ = 0;
};

// Timers that nothing owns. They outlive scenes, so their callbacks capture values only; work that uses an object's,
// a widget's or a scene's state is scheduled with the members of the same names there, and dies with its owner.
namespace timer {

Timer after(Millis delay, Callback callback, Tag tag = {});   // Never in the frame that asks, even with no delay.
Timer every(Millis period, Callback callback, Tag tag = {});  // At most once a frame.
Timer repeat(Millis period, int times, std::function<void(int run)> callback, Tag tag = {});  // Runs count from 1.
Timer eachFrame(Callback callback);  // After the frame's timers and tweens.

void pause(Tag tag);
void resume(Tag tag);
void cancel(Tag tag);

}  // namespace timer
}  // namespace engine
