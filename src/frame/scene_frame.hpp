#pragma once

#include <array>
#include <vector>

#include "engine/scene/scene.hpp"
#include "qox/interfaces/share_interface_api/back_button.hpp"
#include "src/frame/busy_flag.hpp"
#include "src/frame/frame_options.hpp"
#include "src/scene_table.hpp"

namespace app {

// What every lesson screen shares: its layers and eighteen depth slots over a backdrop that swallows touches, a back
// button published for the back key, the busy rule, the lifecycle lines, going back (or offering to exit when there
// is nothing to go back to) and removing itself when hidden. A scene derives from it and builds its own content in
// its constructor, which runs after the frame's build.
class SceneFrame : public Scene {
 public:
  static constexpr int kSlotCount = 18;

  ~SceneFrame() override;

  void willShow() override;
  void didShow() override;
  void willHide() override;
  void didHide() override;

 protected:
  SceneFrame(FrameOptions options, const SceneParams& params);

  Group layer(int number) const { return layers_.at(static_cast<std::size_t>(number - 1)); }  // From 1.
  Group slot(int number) const { return slots_.at(static_cast<std::size_t>(number - 1)); }    // From 1, bottom.
  BackButton backButton() const { return backButton_; }
  const SceneParams& params() const { return params_; }
  Tag ownTag() const { return Tag(name()); }  // Of the scene's own timers and tweens.

  // The busy rule for one of the scene's controls that acts on "began": false (after the hint while busy) when it
  // must not act; true when it may, and then the scene is busy for the usual moment.
  bool acceptPress(const TouchEvent& touch);
  BusyFlag& busy() { return busy_; }

  // Where Back leads: the scene shown before this one.
  virtual std::string backTarget() const { return scenes::previousName(); }
  // A Back the scene answers itself, such as closing a view it opened or refusing during autoplay: true keeps the
  // scene here. The slide button asks before it checks the busy flag, so a refusal needs no wait.
  virtual bool backStaysHere() { return false; }
  // Cancels the scene's own timers kept by handle, after the frame's own cancelling.
  virtual void onLeaving() {}
  // What a press of Back does: by default going back, or offering to exit when there is nothing to go back to.
  virtual void goBack();

  void fun_goScene(std::string_view sceneName);
  void fun_askExitApp();

 private:
  void fun_buildScene();
  void fun_makeBackButton();
  void wireTapButton();
  void cancelOnLeaving();
  bool staysHidden() const;

  FrameOptions options_;
  SceneParams params_;
  BusyFlag busy_{view()};
  Group g_root_;
  std::vector<Group> layers_;
  std::vector<Group> slots_;
  BackButton backButton_;
  bool hasShown_ = false;
};

}  // namespace app
