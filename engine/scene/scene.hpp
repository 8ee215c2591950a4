#pragma once

#include <string>

#include "engine/display/widget.hpp"

namespace engine {

// A screen. Its constructor is its "create"; what it builds goes into `view()`, and all its state goes with it.
class Scene : public Widget {
 public:
  const std::string& name() const { return name_; }

  virtual void willShow() {}
  virtual void didShow() {}
  virtual void willHide() {}
  virtual void didHide() {}

 protected:
  Scene();

 private:
  std::string name_;
};

struct SceneChange {
  std::string name;
  std::function<Ref<Scene>()> create;  // Not called when a scene of that name is still in memory.
  Millis time = 500ms;                 // Of the "zoomInOut" effect.
};

namespace scenes {

// Runs the old scene's `willHide`, creates the new one and runs its `willShow`, and returns; `didHide` and `didShow`
// follow when the effect ends. A change that is still under way is finished first. The old scene takes no more touches.
void go(SceneChange change);

void remove(const std::string& name);

std::string currentName();   // Already the new name while the new scene is constructed.
std::string previousName();  // The last scene shown, not a stack; empty at first.

// The view of the current scene, also while that is being constructed: the owner for callbacks that are to be skipped
// once the scene has gone. The stage when there is no scene.
Group currentView();

}  // namespace scenes
}  // namespace engine
