/*
 * Provides the common frame of the subject prototypes: numbered layers, depth slots, a back
 * button, lifecycle logging and a placeholder list. The constructor builds everything before a
 * derived constructor adds its scenery, and the scene removes itself once hidden.
 */
#include "src/prototypes/subject_frame.hpp"

#include "engine/core/console.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/share_interface_api/touch_setters.hpp"
#include "src/frame/scene_log.hpp"
#include "src/scene_table.hpp"

namespace app::prototypes {

SubjectFrame::SubjectFrame(SubjectFrameOptions options) : options_(std::move(options)) {
  logScene(name(), "create");
  const Group root = newGroup(view());
  // Layers and slots are counted from 1, and their groups are created in that order.
  for (int number = 1; number <= options_.layerCount; ++number) layers_.push_back(newGroup(root));
  sia_set_bg_touch(layer(1));
  // Every slot lies inside layer 1, so scenery in slots shares that layer's place in the order.
  for (int number = 1; number <= options_.slotCount; ++number) slots_.push_back(newGroup(layer(1)));

  backButton_ = sia_make_btn_back();
  // The button goes into the last layer, whatever the layer count.
  layer(options_.layerCount).insert(backButton_);
  // It acts when the finger lifts, wherever the touch began, and takes every phase.
  backButton_.onTouch([this](const TouchEvent& touch) {
    // A cancelled touch is consumed without leaving the screen.
    if (touch.ended()) {
      click_effect_2(backButton_);
      fun_goto_home();
    }
    return kConsume;
  });
}

SubjectFrame::~SubjectFrame() { logScene(name(), "destroy"); }

void SubjectFrame::willShow() { logScene(name(), "show will"); }
void SubjectFrame::didShow() { logScene(name(), "show did"); }
void SubjectFrame::willHide() { logScene(name(), "hide will"); }

void SubjectFrame::didHide() {
  logScene(name(), "hide did");
  // Done only after hiding has finished, while the scene may no longer be seen.
  scenes::remove(name());
}

// A target the app has no scene for shows "Temporary closed!" and the prototype stays.
void SubjectFrame::fun_goto_home() const { goToScene(options_.backTarget); }

Ref<Scroller> placeholderList(Group parent, ListLook look, bool logs) {
  ScrollerOptions options{.size = {320, 600},
                          .scrollsHorizontally = false,
                          .hideBackground = look == ListLook::Hidden,
                          .backgroundColor = look == ListLook::Translucent ? Color{0, 0, 0, 0.6} : Color{1, 1, 1, 1}};
  // Without logs both handlers stay unset.
  if (logs) {
    options.onTouch = logListTouch;
    options.onLimit = logListLimit;
  }
  Ref<Scroller> list = make<Scroller>(parent, options);
  // The position is the centre: 240 is the top edge and 300 half the height.
  list.setPosition(160, 240 + 300);
  return list;
}

void logListTouch(const TouchEvent& touch) {
  if (touch.began()) print("Scroll view was touched");
  if (touch.moved()) print("Scroll view was moved");
  if (touch.isOver()) print("Scroll view was released");
}

void logListLimit(Direction way) {
  // The direction is the content's, so moving up means its bottom end was reached.
  switch (way) {
    case Direction::Up: return print("Reached bottom limit");
    case Direction::Down: return print("Reached top limit");
    case Direction::Left: return print("Reached right limit");
    case Direction::Right: return print("Reached left limit");
  }
}

}  // namespace app::prototypes
