#pragma once

#include "engine/particles/emitter.hpp"
#include "engine/scene/scene.hpp"
#include "src/scene_table.hpp"

namespace app {

// The privacy policy over the sea, until a grown-up agrees; agreeing goes on as the splash would have. Shown at
// every start until then.
class ConsentScene final : public Scene {
 public:
  explicit ConsentScene(const SceneParams& params);
  ~ConsentScene() override;

  void willShow() override;
  void didShow() override;
  void willHide() override;
  void didHide() override;

 private:
  SceneParams params_;
  Group root_;
  Emitter fireflies_;  // Stopped on the way out.
};

}  // namespace app
