#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.hpp"
#include "qox/interfaces/share_interface_api/back_button.hpp"
#include "src/scene_table.hpp"

namespace app {

// Where a plain scene differs from the others: how many layers, whether layer 2 holds the eighteen depth slots, and
// which layer the back button goes in.
struct PlainSceneOptions {
  int layerCount = 7;
  bool hasSlots = true;
  int backLayer = 6;
};

// The older, plainer form of a screen, which the older menus and the small template share: layers over a black
// backdrop that swallows touches, and a tap back button that gives only its press and no sound. It has no busy flag,
// reads no params and publishes no back button, so the device's back key asks to exit the app from here. Every scene
// change it makes passes empty params.
class PlainScene : public Scene {
 public:
  static constexpr int kSlotCount = 18;

  ~PlainScene() override;

  void willShow() override;
  void didShow() override;
  void willHide() override;
  void didHide() override;

 protected:
  explicit PlainScene(PlainSceneOptions options);

  Group layer(int number) const { return layers_.at(static_cast<std::size_t>(number - 1)); }  // From 1.
  Group slot(int number) const { return slots_.at(static_cast<std::size_t>(number - 1)); }    // From 1, bottom.
  BackButton backButton() const { return backButton_; }

  // What a tap on the back button does once its press has shown.
  virtual void onBack() = 0;
  // Whether the scene goes from memory once it is hidden; otherwise it shows again as it was left.
  virtual bool removesWhenHidden() const { return true; }

  static void goScene(std::string_view sceneName);
  static void askExitApp();  // "Exit App!?", and OK quits.

 private:
  std::vector<Group> layers_;
  std::vector<Group> slots_;
  BackButton backButton_;
};

}  // namespace app
