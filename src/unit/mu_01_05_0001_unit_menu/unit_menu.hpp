#pragma once

#include <vector>

#include "qox/display/mScrollView.hpp"
#include "src/frame/scene_frame.hpp"

namespace app {

// A small menu of three more lessons, opened from the hub: picture cards on a sideways strip over wood strewn with
// capital letters. The lessons it opens come back to it with the params it gave them, so Back still leads home.
class UnitMenu final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.unit.mu_01_05_0001";

  explicit UnitMenu(const SceneParams& params);

 private:
  struct Card {
    Group view;
    Shape rect_bg;
    std::string sceneName;
  };

  void fun_buildContent();
  Card makeCard(std::string sceneName, const std::string& icon);
  void fun_touchTarget();
  std::string backTarget() const override { return params().homeScene; }

  std::vector<Card> cards_;
  Ref<ScrollView> strip_;
};

}  // namespace app
