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

// Deferred work belongs to an owner: `after`, `every`, `repeat` and `eachFrame` are members of an object or a widget,
// and die with it. The only timers that nothing owns are these, which last as long as the app (the eye-care check, the
// toast queue). Their names say so in a read; their callbacks capture values only, or a `this` whose destructor
// cancels the returned handle.
namespace timer {

Timer afterForTheAppsLife(Millis delay, Callback callback, Tag tag = {});
Timer everyForTheAppsLife(Millis period, Callback callback, Tag tag = {});

void pause(Tag tag);
void resume(Tag tag);
void cancel(Tag tag);

}  // namespace timer
}  // namespace engine
