#pragma once

#include <optional>

#include "engine/display/object.hpp"
#include "engine/time/easing.hpp"

namespace engine {

// When and how, then where to, then what to call. Start values are read after the delay and after `onStart`.
struct TweenOptions {
  Millis delay = 0ms;
  Millis time = 500ms;
  std::optional<double> x;
  std::optional<double> y;
  std::optional<Vec2> position;  // Both x and y.
  std::optional<double> xScale;
  std::optional<double> yScale;
  std::optional<double> scale;  // Both xScale and yScale.
  std::optional<double> rotation;
  std::optional<double> alpha;
  std::optional<double> width;
  std::optional<double> height;
  std::optional<double> anchorX;
  std::optional<double> anchorY;
  Easing transition = easing::linear;
  int iterations = 1;  // Each one restarts from the start values; kForever never ends.
  Tag tag;
  // One leg of a chain that ends, started as the leg before it completes: the chain is motion under way, where a
  // tween that starts itself again on its target's completion is otherwise taken for a loop of decor.
  bool isLegOfChain = false;
  Callback onStart;
  std::function<void(double progress)> onUpdate;  // Every frame, with the eased progress: tweens any other value.
  Callback onRepeat;
  Callback onComplete;
};

// A checked handle to a tween. Through an empty or finished one, calls do nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::uint64_t id) : id_(id) {}

  explicit operator bool() const;
  void pause() const;
  void resume() const;
  void cancel() const;

 private:
  std::uint64_t id_ = 0;
};

// A tween dies silently with its target, so its callbacks may use whatever owns the target. Cancelling leaves the
// values where they are and calls nothing. Tweens that end in one frame complete in the order they were started.
namespace tween {

Tween to(Object target, TweenOptions options);
Tween from(Object target, TweenOptions options);  // Jumps to the given values at once and moves back.

// The tweens started with this tag. An object may be the tag: that is not the same as being the target.
void pauseTag(Tag tag);
void resumeTag(Tag tag);
void cancelTag(Tag tag);

// The tweens that move this object, whatever their tags.
void pauseOn(Object target);
void resumeOn(Object target);
void cancelOn(Object target);

}  // namespace tween
}  // namespace engine
