/*
 * Sets up the layers, slots and back button that derived scenes build on, and logs each stage of a
 * scene's life. This constructor runs before the derived one, which can therefore call layer() and
 * slot() at once. Removal from memory happens in didHide, so an override has to call this one too.
 */
#include "src/prototypes/older_plain_scene.hpp"

#include "engine/widgets/alert.hpp"
#include "qox/globals/device.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/share_interface_api/touch_setters.hpp"
#include "src/frame/go_scene.hpp"
#include "src/frame/scene_log.hpp"

namespace app {

PlainScene::PlainScene(PlainSceneOptions options) {
  logScene(name(), "create");
  const Group root = newGroup(view());
  for (int number = 1; number <= options.layerCount; ++number) layers_.push_back(newGroup(root));
  sia_set_bg_touch(layer(1));
  // Slots live inside layer 2, so a scene that has them needs a layerCount of at least 2; layer()
  // throws otherwise.
  if (options.hasSlots) {
    for (int number = 1; number <= kSlotCount; ++number) slots_.push_back(newGroup(layer(2)));
  }
  backButton_ = layer(options.backLayer).insert(sia_make_btn_back());
  // onBack is pure virtual here, so it is called from the listener, once the derived scene exists,
  // and not during construction.
  backButton_.onTouch([this](const TouchEvent& touch) {
    if (touch.ended()) {
      click_effect_2(backButton_);
      onBack();
    }
    return kConsume;
  });
}

PlainScene::~PlainScene() { logScene(name(), "destroy"); }

void PlainScene::willShow() { logScene(name(), "show will"); }
void PlainScene::didShow() { logScene(name(), "show did"); }
void PlainScene::willHide() { logScene(name(), "hide will"); }

void PlainScene::didHide() {
  logScene(name(), "hide did");
  // Kept last, as nothing after it could count on the scene still being there.
  if (removesWhenHidden()) scenes::remove(name());
}

void PlainScene::goScene(std::string_view sceneName) { fun_goScene(sceneName); }

void PlainScene::askExitApp() {
  showAlert({.title = "Title", .message = "Exit App!?", .buttons = {{.label = "NO"}, {.label = "OK", .action = [] {
                                                                                        device().quit();
                                                                                      }}}});
}

}  // namespace app
