/*
 * Passes the free scene functions on to the running engine's one scene manager, and registers each
 * scene's view there as the scene is constructed.
 */
#include "engine/scene/scene.hpp"

#include "engine/engine.hpp"

namespace engine {

// The manager switches its current name before it calls the factory, so this reads the new scene's
// own name. Adopting the view here lets `currentView()` return it while a derived constructor is
// still building.
Scene::Scene() : name_(Engine::running().scenes.currentName()) { Engine::running().scenes.adopt(view()); }

namespace scenes {

void go(SceneChange change) { Engine::running().scenes.go(std::move(change)); }
void remove(const std::string& name) { Engine::running().scenes.remove(name); }
void setCatalog(SceneCatalog catalog) { Engine::running().scenes.setCatalog(std::move(catalog)); }
bool exists(std::string_view name) { return Engine::running().scenes.exists(name); }
std::string currentName() { return Engine::running().scenes.currentName(); }
std::string previousName() { return Engine::running().scenes.previousName(); }

Group currentView() {
  // An empty handle falls back to the stage.
  const Group view = Engine::running().scenes.currentView();
  return view ? view : stage();
}

}  // namespace scenes
}  // namespace engine
