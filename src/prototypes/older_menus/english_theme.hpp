#pragma once

#include <string>
#include <vector>

#include "qox/display/mScrollView.hpp"
#include "src/prototypes/older_plain_scene.hpp"

namespace app {

// The topics of the older English menu: nine picture tiles on a sideways strip, each naming the scene of its topic.
// A topic the app does not have says "Temporary closed!". It goes from memory only when left for the English menu.
class EnglishTheme final : public PlainScene {
 public:
  static constexpr std::string_view kName = "src.scene_theme.scene_english_theme";

  explicit EnglishTheme(const SceneParams& params);

  void didHide() override;

 private:
  struct Tile {
    Object view;
    std::string scenePathName;
  };

  void buildTiles();
  void onTileTapped();

  void onBack() override;
  bool removesWhenHidden() const override;

  std::vector<Tile> tiles_;
  Ref<ScrollView> strip_;
};

}  // namespace app
