#include "engine/scene/scene_manager.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/console.hpp"
#include "engine/engine.hpp"

namespace engine {

namespace {

// Scenes zoom about the middle of the content.
void place(Object view, double scale, double alpha) {
  view.setScale(scale);
  view.setPosition(Engine::running().contentArea.center() * (1 - scale));
  view.setAlpha(alpha);
}

}  // namespace

SceneManager::SceneManager() : layer_(newGroup(stage())) {}

template <class Step>
void SceneManager::inLifecycle(Step step) {
  const bool wasInLifecycle = std::exchange(isInLifecycle_, true);
  step();
  isInLifecycle_ = wasInLifecycle;
}

void SceneManager::go(SceneChange change) {
  if (isInLifecycle_) {
    requested_ = std::move(change);
    return;
  }
  if (isChanging_) finish();
  requested_.reset();  // This change is newer than any that the finish asked for.

  const Ref<Scene> loaded = find(change.name);
  if (loaded && change.name == currentName_ && loaded.isVisible()) return;  // Showing already.
  SceneFactory create;
  if (!loaded) create = change.create ? change.create : catalog_ ? catalog_(change.name) : nullptr;
  if (!loaded && !create) {
    print("There is no scene named \"{}\".", change.name);
    return;
  }
  begin(std::move(create), change);
  runRequests();
}

void SceneManager::begin(SceneFactory create, const SceneChange& change) {
  const Ref<Scene> old = find(currentName_);
  if (old) {
    old.setTouchable(false);
    inLifecycle([&] { old->willHide(); });
  }
  std::string formerPrevious = std::exchange(previousName_, std::exchange(currentName_, change.name));

  Ref<Scene> next = find(change.name);
  if (!next) {
    inLifecycle([&] { next = create(); });
    if (!next) {
      print("The scene \"{}\" could not be made.", change.name);
      currentName_ = std::exchange(previousName_, std::move(formerPrevious));
      old.setTouchable(true);  // The scene in view stays, working.
      return;
    }
    loaded_[change.name] = next;
  }
  layer_.insert(next).show();
  next.setTouchable(true);
  currentView_ = next;
  inLifecycle([&] { next->willShow(); });

  leaving_ = old;
  entering_ = next;
  isChanging_ = true;
  playZoomInOut(change.time);
}

void SceneManager::playZoomInOut(Millis time) {
  // In the first half the old scene leans nearer; in the second the new one comes in from as near, shows over it in
  // a few frames and settles to its place. Both stay whole and at least the screen's size, so every frame fills the
  // screen: no black around a shrunken scene, and no scene dimmed or seen through for longer than the quick blend.
  constexpr double kNearer = 0.06;
  constexpr double kBlend = 0.3;  // Of the second half.
  const auto show = [this](double progress) {
    const double in = std::clamp(2 * progress - 1, 0.0, 1.0);
    const double settled = 1 - (1 - in) * (1 - in);  // Quick at first, gentle as it arrives.
    const double shown = std::min(in / kBlend, 1.0);
    place(leaving_, 1 + kNearer * std::min(2 * progress, 1.0), shown < 1 ? 1 : 0);
    place(entering_, 1 + kNearer * (1 - settled), shown);
  };
  show(0);
  // The stage's bottom layer drives it, because either scene may be removed before it ends.
  effect_ = tween::to(layer_, {.time = time, .onUpdate = show, .onComplete = [this] { finish(); }});
}

void SceneManager::finish() {
  if (!isChanging_) return;
  isChanging_ = false;
  effect_.cancel();
  const Ref<Scene> old = widgetOf<Scene>(std::exchange(leaving_, {}));
  const Ref<Scene> next = widgetOf<Scene>(std::exchange(entering_, {}));
  place(old, 1, 1);
  old.hide();
  old.setTouchable(true);
  place(next, 1, 1);
  if (old) inLifecycle([&] { old->didHide(); });
  if (next) inLifecycle([&] { next->didShow(); });
  runRequests();
}

void SceneManager::runRequests() {
  if (!requested_ || isInLifecycle_) return;
  SceneChange change = std::move(*requested_);
  requested_.reset();
  go(std::move(change));
}

void SceneManager::remove(const std::string& name) {
  const auto found = loaded_.find(name);
  if (found == loaded_.end()) return;
  const Group view = found->second;
  loaded_.erase(found);
  view.remove();  // Its scene goes with it once this event is over.
}

void SceneManager::adopt(Group view) {
  layer_.insert(view);
  currentView_ = view;
}

void SceneManager::clear() {
  effect_.cancel();
  isChanging_ = false;
  requested_.reset();
  leaving_ = entering_ = {};
  for (const auto& [name, view] : std::exchange(loaded_, {})) view.remove();
}

bool SceneManager::exists(std::string_view name) const { return find(name) || (catalog_ && catalog_(name)); }

// A scene whose view was removed by hand is no longer in memory, and the next visit makes it afresh.
Ref<Scene> SceneManager::find(std::string_view name) const {
  const auto found = loaded_.find(name);
  return found != loaded_.end() ? widgetOf<Scene>(found->second) : Ref<Scene>();
}

}  // namespace engine
