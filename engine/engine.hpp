#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/mixer.hpp"
#include "engine/core/random.hpp"
#include "engine/display/tree.hpp"
#include "engine/input/input.hpp"
#include "engine/particles/emitters.hpp"
#include "engine/render/draw_list_builder.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/time/tweener.hpp"
#include "engine/widgets/alert_queue.hpp"
#include "platform/platform.hpp"

namespace engine {

struct EngineOptions {
  Vec2 contentSize{960, 640};
  std::uint64_t seed = 1;
};

// The one running engine: the same platform answers, seed and events give the same run. The app reaches it through
// the free functions and handles of "engine/api.hpp"; only the engine itself and whoever runs it include this file.
class Engine {
 public:
  Engine(platform::Platform platform, const EngineOptions& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& running() { return *running_; }
  static bool isRunning() { return running_ != nullptr; }

  // The only ways in. Positions are in content units. Each frees what its listeners removed once it is over.
  void step();  // One frame of kFrameTime: timers, tweens, frame listeners, particles, sound.
  void touch(TouchPhase phase, Vec2 position, int id = 0);
  bool key(const KeyEvent& event);
  void textInput(std::string_view text);
  void wheel(Vec2 position, double lines);  // See WheelEvent.
  void applicationEvent(ApplicationEvent event);

  // Hands the tree, as it stands, to the platform to draw.
  void draw();
  const platform::DrawList& drawList() { return drawList_.build(tree.root(), screenBounds, now().count() / 1000); }

  Millis now() const { return kFrameTime * static_cast<double>(frame_); }

  // The live counts that tests and the driver watch. Objects include the engine's own few groups.
  int objectCount() const { return tree.objectCount(); }
  int timerCount() const { return timers.count(); }
  int tweenCount() const { return tweens.count(); }
  int frameListenerCount() const { return frameListeners.count(); }
  // Calls that did nothing because their handle had gone: bugs, counted in the checked builds only.
#ifdef NDEBUG
  static constexpr bool kCountsStaleCalls = false;
#else
  static constexpr bool kCountsStaleCalls = true;
#endif
  int staleCallCount() const { return staleCalls_; }
  void noteStaleCall() { ++staleCalls_; }

  // A named resource that failed to load: one console line, and a note for tests and the driver.
  void reportMissing(std::string_view path);
  std::vector<std::string> takeMissing() { return std::exchange(missing_, {}); }

 private:
  // First member, so that every other finds the engine while it is built and while it is destroyed. An engine made
  // while another runs (a test's second screen size) hands the first one back when it goes.
  struct Registration {
    explicit Registration(Engine* engine);
    ~Registration();
    Engine* outer;
  } registration_{this};

  // Marks an event from outside; the outermost one sweeps the tree when it is over.
  class Dispatch {
   public:
    explicit Dispatch(Engine& engine) : engine_(engine) { ++engine_.dispatchDepth_; }
    ~Dispatch();
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;

   private:
    Engine& engine_;
  };

 public:
  const platform::Platform platform;
  const Bounds contentArea;
  const Bounds screenBounds;
  Random random;
  Tree tree;
  Scheduler timers;
  Scheduler frameListeners;
  Tweener tweens;
  Input input;
  SceneManager scenes;
  AlertQueue alerts;
  Emitters emitters;
  Mixer mixer{platform.audio};  // Last, so that completions it holds go while the rest is still here.

 private:
  static inline Engine* running_ = nullptr;

  std::int64_t frame_ = 0;
  int dispatchDepth_ = 0;
  int staleCalls_ = 0;
  std::vector<std::string> missing_;
  DrawListBuilder drawList_;
};

}  // namespace engine
