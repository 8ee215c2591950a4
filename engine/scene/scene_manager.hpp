#pragma once

#include <map>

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

  void setCatalog(SceneCatalog catalog) { catalog_ = std::move(catalog); }
  bool exists(std::string_view name) const;

  const std::string& currentName() const { return currentName_; }
  const std::string& previousName() const { return previousName_; }
  Group currentView() const { return currentView_; }
  Group layer() const { return layer_; }  // What is on the stage outside it lies above every scene.
  bool isChanging() const { return isChanging_; }

 private:
  // Calls one lifecycle step of a scene; a change asked for meanwhile waits.
  template <class Step>
  void inLifecycle(Step step);
  void runRequests();
  void begin(SceneFactory create, const SceneChange& change);
  void playZoomInOut(Millis time);
  void finish();
  Ref<Scene> find(std::string_view name) const;

  Group layer_;  // The bottom of the stage; scenes lie in it, the newest on top.
  SceneCatalog catalog_;
  // Views only: each scene belongs to its view, so its state goes when the view does, whoever removes it.
  std::map<std::string, Group, std::less<>> loaded_;
  std::string currentName_;
  std::string previousName_;
  Group currentView_;
  Group leaving_;
  Group entering_;
  Tween effect_;
  std::optional<SceneChange> requested_;  // A change asked for from inside a scene's own lifecycle waits its turn.
  bool isInLifecycle_ = false;
  bool isChanging_ = false;
};

}  // namespace engine
