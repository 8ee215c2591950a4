#pragma once

#include "src/frame/scene_frame.hpp"

namespace app {

// A developer screen, opened only by its name: buttons that show each kind of advert and load all three.
class SceneTestAd final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.scene_other.scene_testAd";

  explicit SceneTestAd(const SceneParams& params);

 private:
  void button(const std::string& label, double width, Vec2 at, Callback action);
};

}  // namespace app
