#pragma once

#include <map>

#include "engine/display/shape.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/tween.hpp"

namespace engine {

// Keeps the scenes that are in memory and changes between them; see `scenes` for the rules.
class SceneManager {
 public:
  SceneManager();

  void go(SceneChange change);
  void remove(const std::string& name);
  void adopt(Group view);  // Of the scene being constructed.
  void clear();

  const std::string& currentName() const { return currentName_; }
  const std::string& previousName() const { return previousName_; }
  Group currentView() const { return currentView_; }
  bool isChanging() const { return isChanging_; }

 private:
  void runRequests();
  void begin(const SceneChange& change);
  void playZoomInOut(Millis time);
  void finish();
  Ref<Scene> find(const std::string& name) const;

  Group layer_;  // The bottom of the stage.
  Shape veil_;
  std::map<std::string, Ref<Scene>> loaded_;
  std::string currentName_;
  std::string previousName_;
  Group currentView_;
  Ref<Scene> leaving_;
  std::optional<SceneChange> requested_;  // A change asked for from inside a scene's own lifecycle waits its turn.
  bool isInLifecycle_ = false;
  bool isChanging_ = false;
};

}  // namespace engine
