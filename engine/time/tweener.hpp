#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/time/tween.hpp"

namespace engine {

// Advances every tween, in the order they were started.
class Tweener {
 public:
  enum class Property : std::uint8_t { X, Y, XScale, YScale, Rotation, Alpha, Width, Height, AnchorX, AnchorY, Count };

  struct Track {
    Property property;
    double from;
    double to;
  };

  struct Job {
    std::uint64_t id = 0;
    Object target;
    Tag tag;
    bool isPaused = false;
    bool isOver = false;
    bool hasStarted = false;
    int iterationsLeft = 1;
    Millis elapsed{};  // Negative during the delay.
    Millis time{};
    Easing easing = easing::linear;
    bool isBackwards = false;  // A `from`: its start values were given, not read.
    // Started as an earlier tween of the same target completed: how a loop of decor is made, one leg after another.
    // The legs of a chain that ends (`TweenOptions::isLegOfChain`) are not counted so.
    bool continuesOnTarget = false;
    std::size_t trackCount = 0;
    std::array<Track, static_cast<std::size_t>(Property::Count)> tracks{};
    Callback onStart, onRepeat, onComplete;
    std::function<void(double)> onUpdate;

    bool isLive() const { return !isOver && target; }
  };

  Tween add(Object target, TweenOptions options, bool isBackwards);
  Job* find(std::uint64_t id);

  template <class Action>
  void forEach(Action action) {
    for (const auto& job : jobs_) action(*job);
  }

  void step();
  void clear() { jobs_.clear(); }
  int count() const;

 private:
  void advance(Job& job);
  static void apply(Job& job, double progress);

  std::vector<std::unique_ptr<Job>> jobs_;  // By rising id. Boxed, because a running job may add others.
  Object completing_;                       // The target of the tween whose `onComplete` is being called.
};

}  // namespace engine
