#include "src/scene_table.hpp"

#include <map>

#include "qox/interfaces/toast.hpp"

namespace app {
namespace {

// Every screen of the app by its name. Each scene adds its line here as it is written.
const std::map<std::string, SceneMaker, std::less<>>& table() {
  static const std::map<std::string, SceneMaker, std::less<>> scenes;
  return scenes;
}

}  // namespace

SceneMaker sceneMaker(std::string_view name) {
  const auto found = table().find(name);
  return found == table().end() ? SceneMaker{} : found->second;
}

void goToScene(std::string_view name, SceneParams params, Millis time) {
  SceneMaker maker = sceneMaker(name);
  if (!maker) {
    Toast::show("Temporary closed!");
    return;
  }
  scenes::go({.name = std::string(name),
              .create = [maker = std::move(maker), params = std::move(params)] { return maker(params); },
              .time = time});
}

void useSceneTable() {
  scenes::setCatalog([](std::string_view name) -> SceneFactory {
    SceneMaker maker = sceneMaker(name);
    if (!maker) return {};
    return [maker = std::move(maker)] { return maker({}); };
  });
}

std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, maker] : table()) names.push_back(name);
  return names;
}

}  // namespace app
