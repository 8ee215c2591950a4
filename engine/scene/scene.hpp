#pragma once

#include <string>
#include <string_view>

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

using SceneFactory = std::function<Ref<Scene>()>;

struct SceneChange {
  std::string name;
  SceneFactory create;  // Not called when a scene of that name is still in memory. Empty: the catalogue's.
  Millis time = 500ms;  // Of the "zoomInOut" effect.
};

// The app's table of scenes: the factory for a name, or an empty one when there is no such scene.
using SceneCatalog = std::function<SceneFactory(std::string_view name)>;

namespace scenes {

// Runs the old scene's `willHide`, creates the new one and runs its `willShow`, and returns; `didHide` and `didShow`
// follow when the effect ends. A change that is still under way is finished first. The old scene takes no more touches.
// A change asked for inside a scene's lifecycle call waits until that call is over. A name that is neither in memory
// nor in the catalogue changes nothing and says so on the console.
void go(SceneChange change);

void setCatalog(SceneCatalog catalog);
bool exists(std::string_view name);  // In memory or in the catalogue.

void remove(const std::string& name);

std::string currentName();   // Already the new name while the new scene is constructed.
std::string previousName();  // The last scene shown, not a stack; empty at first.

// The view of the current scene, also while that is being constructed: the owner for callbacks that are to be skipped
// once the scene has gone. The stage when there is no scene.
Group currentView();

}  // namespace scenes
}  // namespace engine
