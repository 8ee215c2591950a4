#pragma once

#include "qox/display/mScrollView.hpp"
#include "src/frame/scene_frame.hpp"

namespace app {

// The parents' page: the day's two messages to parents, and behind the title button the settings list, with the
// interface language and the way to the parent password. Its back button always leads to the hub.
class SceneSetting final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.scene_other.scene_setting";

  explicit SceneSetting(const SceneParams& params);

 private:
  std::string backTarget() const override { return std::string(kHubScene); }

  void makeBackgrounds();
  void makeScrollView();
  void makeTitleButton();
  void makeHeartButton();

  // Each switch removes what the scroll view shows and builds the other view anew.
  void fun_showMessages();
  void fun_showSettings();
  void show(const std::vector<Object>& children);

  std::vector<Object> messageView() const;
  Object languageRow();
  Object passwordRow();
  void onLanguageChosen(std::string_view code);
  void onScrollTap();

  Ref<ScrollView> scrollView_;
  Object passwordRow_;  // The one child a tap acts on.
};

}  // namespace app
