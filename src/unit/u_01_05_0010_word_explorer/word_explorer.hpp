#pragma once

#include <optional>
#include <string>

#include "qox/interfaces/share_interface_api/autoplay_button.hpp"
#include "src/frame/scene_frame.hpp"
#include "src/unit/u_01_05_0010_word_explorer/categories.hpp"
#include "src/unit/u_01_05_0010_word_explorer/explorer_view.hpp"

namespace app {

// The word explorer: a blackboard with a strip of eighteen category cards. A card opens its category's words, where
// the child hears, spells and traces them at the level the gear chooses, or lets autoplay walk them.
class WordExplorer final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.unit.u_01_05_0010";

  explicit WordExplorer(const SceneParams& params);

 private:
  bool backStaysHere() override;
  std::string backTarget() const override;

  void buildBackground();
  void buildGear();
  void buildTestButton();
  void fun_showTestPicker();
  void buildStrip();
  void buildAutoplayButton();
  void openCategory(const unit::word_explorer::Category& category);
  void fun_makeTotem(const std::vector<std::string>& pictures);
  void trace(const std::string& word);
  void refuseDuringAutoplay() const;

  bool isAutoPlay_ = false;
  Ref<unit::word_explorer::ExplorerView> currentView_;
  Ref<qox::AutoplayButton> g_btn_autoPlay_;
  Group totem_;
  std::optional<int> currentColorTouchItemIndex_;  // Kept from one opening of the colour view to the next.
  const unit::word_explorer::Category* lastTouched_ = nullptr;
};

}  // namespace app
