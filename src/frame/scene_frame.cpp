/*
 * Carries a framed scene from its building to its removal. The constructor lays out the groups and
 * the back button, and the busy flag, set from the start, is released in didShow. Once hidden, a
 * scene is either removed or has its tagged timers and tweens paused until willShow resumes them.
 * Back goes through goBack, which cancels what the options name and then leaves or offers to exit.
 */
#include "src/frame/scene_frame.hpp"

#include "engine/widgets/alert.hpp"
#include "qox/globals/device.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/share_interface_api/touch_setters.hpp"
#include "src/frame/go_scene.hpp"
#include "src/frame/scene_log.hpp"

namespace app {

SceneFrame::SceneFrame(FrameOptions options, const SceneParams& params) : options_(std::move(options)) {
  logScene(name(), "create");
  g_root_ = newGroup(view());
  if (options_.readsParams) params_ = params;
  fun_buildScene();
}

SceneFrame::~SceneFrame() { logScene(name(), "destroy"); }

void SceneFrame::fun_buildScene() {
  for (int number = 1; number <= options_.layerCount; ++number) layers_.push_back(newGroup(g_root_));
  sia_set_bg_touch(layer(1), options_.backdrop);
  for (int number = 1; number <= kSlotCount; ++number) slots_.push_back(newGroup(layer(2)));
  // Comes after the layers, because the button is inserted into one of them.
  fun_makeBackButton();
}

void SceneFrame::willShow() {
  logScene(name(), "show will");
  // On the first showing nothing has been paused yet, and the build has already published the
  // button.
  if (!hasShown_) return;
  // Back from being hidden in memory: what was paused goes on, and the key finds the button again.
  timer::resume(ownTag());
  tween::resumeTag(ownTag());
  gCurrentBackBtn = backButton_;
}

void SceneFrame::didShow() {
  logScene(name(), "show did");
  hasShown_ = true;
  busy_.release();
}

void SceneFrame::willHide() {
  logScene(name(), "hide will");
  gCurrentBackBtn = {};
}

void SceneFrame::didHide() {
  logScene(name(), "hide did");
  // A removed scene has nothing left to pause, so the pausing below is only for one kept in
  // memory.
  if (!staysHidden()) return scenes::remove(name());
  timer::pause(ownTag());
  tween::pauseTag(ownTag());
}

bool SceneFrame::staysHidden() const {
  return options_.staysAlways || (options_.staysWhenOwnHome && params_.homeScene == name());
}

bool SceneFrame::acceptPress(const TouchEvent& touch) {
  // A touch that is refused, or is past its beginning, leaves the flag as it was.
  if (busy_.refuses(touch) || !touch.began()) return false;
  busy_.hold(BusyFlag::kPressTime);
  return true;
}

void SceneFrame::goBack() {
  if (backStaysHere()) return;
  // The two tests are opposites, so the cancelling runs at most once. With cancelsOnlyWhenGoing it
  // waits until the exit question is ruled out, and a scene that stays after "NO" keeps its tweens
  // and timers.
  if (!options_.cancelsOnlyWhenGoing) cancelOnLeaving();
  if (isStartFlow(scenes::previousName())) return fun_askExitApp();
  if (options_.cancelsOnlyWhenGoing) cancelOnLeaving();
  fun_goScene(backTarget());
}

void SceneFrame::cancelOnLeaving() {
  if (options_.cancelsOwnTweens) tween::cancelTag(ownTag());
  if (options_.cancelsOwnTimers) timer::cancel(ownTag());
  for (const Tag tag : options_.cancelsTweenTags) tween::cancelTag(tag);
  onLeaving();
}

void SceneFrame::fun_goScene(std::string_view sceneName) {
  app::fun_goScene(sceneName, options_.readsParams ? params_ : SceneParams{});
}

void SceneFrame::fun_askExitApp() {
  showAlert({.title = options_.alertTitle,
             .message = "Exit App!?",
             .buttons = {{.label = "NO"}, {.label = "OK", .action = [] { device().quit(); }}}});
}

}  // namespace app
