#pragma once

#include "src/frame/scene_frame.hpp"
#include "src/prototypes/older_plain_scene.hpp"

namespace app {

// The starting point of a new screen: the whole frame, black, with the slide back button in layer 6 and an empty
// place for the screen's own content. It reads no params and leaves with none.
class SceneTemplate : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.scene_";

  explicit SceneTemplate(const SceneParams& params);

 protected:
  // A background prepared for the screen built from the template, which the template itself does not draw: the sea,
  // mirrored once to each side, in depth slot 9.
  void fun_makeSeaBackground();
};

// The older and smaller starting point: four layers, no depth slots and no busy flag, a tap back button that always
// leads to the space home. Opening it shows the developer's screen reference lines, which stay for the run.
class SceneTemplateOld final : public PlainScene {
 public:
  static constexpr std::string_view kName = "src.scene_old";

  explicit SceneTemplateOld(const SceneParams& params);

 private:
  void onBack() override;
};

}  // namespace app
