#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.hpp"
#include "src/names.hpp"

namespace app {

inline constexpr std::string_view kSplashScene = "src.scene_brandedSplashScreen";
inline constexpr std::string_view kConsentScene = "src.scene_privacyPolicy";
inline constexpr std::string_view kHubScene = "src.scene_fablewicks.scene_game_alphabet";
inline constexpr std::string_view kFallbackScene = "src.scene_home";  // Where a change without a name leads.

// What a screen is given on the way in.
struct SceneParams {
  std::string homeScene;  // Where the splash leads; empty for none.
  std::string welcomeSceneTitle;
  std::string welcomeScene;  // A title page before the home scene; empty for none.
};

using SceneMaker = std::function<Ref<Scene>(const SceneParams& params)>;

// The scene of that name, or an empty maker when the app has none by that name.
SceneMaker sceneMaker(std::string_view name);

// Goes to the scene with the "zoomInOut" effect. A name that is neither in the table nor in memory shows
// "Temporary closed!" and stays.
void goToScene(std::string_view name, SceneParams params = {}, Millis time = 500ms);

// Lets the engine make the app's scenes by name, as going back does.
void useSceneTable();

// The names of every scene the app has, sorted.
std::vector<std::string> sceneNames();

}  // namespace app
