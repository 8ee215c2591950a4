#pragma once

#include <string>
#include <vector>

#include "qox/interfaces/effects/button_frame.hpp"
#include "src/prototypes/older_plain_scene.hpp"

namespace app {

// The older home: a starry sky that a finger pans sideways, a sun peeping in at a corner, the earth below, and a
// flying saucer that opens the English menu. Built once a run and kept, still panned where it was left.
class SpaceHome final : public PlainScene {
 public:
  static constexpr std::string_view kName = kFallbackScene;
  static constexpr double kPanStep = 30;
  static constexpr double kPanLimit = 1230;  // Of the sky's slot, either way.
  static constexpr Millis kLitTime = 300ms;

  explicit SpaceHome(const SceneParams& params);

 private:
  struct Button {
    Group view;
    std::string idName;
    ButtonFrame frame;
  };

  void buildSky();
  void buildPanOverlay();
  void buildPlanets();
  void buildButtons();
  Button& addButton(Group parent, std::string frameImgName, std::string idName);
  bool onPanTouched(const TouchEvent& touch);
  void release();

  void onBack() override { askExitApp(); }
  bool removesWhenHidden() const override { return false; }

  std::vector<Button> buttons_;  // Reserved up front: the listeners hold places in it.
  Button* pressed_ = nullptr;    // The button a touch began on, until its frame has turned white again.
  bool isLit_ = false;           // The pressed button's gold frame shows; its action has run.
  double previousX_ = 0;
};

}  // namespace app
