#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "qox/interfaces/share_interface_api/back_button.hpp"
#include "src/scene_table.hpp"

// What the subject-screen prototypes share: screens that no road of a normal run leads to, each opened by its name.
// They keep nothing beyond a visit and open no lesson; the back button is their only way out.
namespace app::prototypes {

inline constexpr std::string_view kLearnParadise = "src.scene_theme_learn_paradise";  // Not written yet.

struct SubjectFrameOptions {
  int layerCount = 5;
  int slotCount = 15;
  std::string backTarget = std::string(kLearnParadise);
};

// The prototypes' own light frame: layers over a black backdrop that swallows touches, depth slots in layer 1 above
// the backdrop, and a tap back button in the last layer. It has no busy flag and publishes no back button, so the
// back key offers to exit; it removes itself when hidden, so every visit builds afresh and every motion ends with it.
class SubjectFrame : public Scene {
 public:
  ~SubjectFrame() override;

  void willShow() override;
  void didShow() override;
  void willHide() override;
  void didHide() override;

 protected:
  explicit SubjectFrame(SubjectFrameOptions options);

  Group layer(int number) const { return layers_.at(static_cast<std::size_t>(number - 1)); }  // From 1.
  Group slot(int number) const { return slots_.at(static_cast<std::size_t>(number - 1)); }    // From 1, bottom.
  const std::vector<Group>& slots() const { return slots_; }

 private:
  void fun_goto_home() const;

  SubjectFrameOptions options_;
  std::vector<Group> layers_;
  std::vector<Group> slots_;
  BackButton backButton_;
};

enum class ListLook { Plain, Translucent, Hidden };

// The placeholder list at the left edge: 320 by 600, scrolling up and down only, its top 240 below the content's
// top. A logging list writes each of its touches and limits to the console.
Ref<Scroller> placeholderList(Group parent, ListLook look, bool logs = true);

// The console line of a list event.
void logListTouch(const TouchEvent& touch);
void logListLimit(Direction way);

}  // namespace app::prototypes
