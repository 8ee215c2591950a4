#pragma once

#include <optional>
#include <string_view>

#include "src/frame/scene_frame.hpp"
#include "src/scene_fablewicks/hub_ambience.hpp"
#include "src/scene_fablewicks/hub_menu.hpp"
#include "src/scene_fablewicks/hub_train.hpp"

namespace app {

// The home of the app: a countryside that scrolls by for ever and, across it, a train whose cars open the lessons
// and carry bubbles of words to hear. It is built once a run and kept: leaving pauses its loops, coming back resumes
// them. A menu in the top right corner opens the record book and, behind the parent gate, the grown-ups' screens.
// Each of those is a part of its own beside this file; the scene holds them, the music and the network watch.
class SceneGameAlphabet final : public SceneFrame {
 public:
  static constexpr std::string_view kName = kHubScene;
  static constexpr int kMusicChannel = 1;
  static constexpr Millis kNetworkWatch = 300000ms;

  explicit SceneGameAlphabet(const SceneParams& params);

  void didShow() override;
  void willHide() override;

 private:
  void fun_audioPlayBGM();
  void watchNetwork();
  void checkStoreVersion();

  void goBack() override;
  void leaveFor(std::string_view scene);

  int bgm_channel = 0;
  std::optional<HubTrain> train_;
  std::optional<HubAmbience> ambience_;
  std::optional<HubMenu> menu_;
};

}  // namespace app
