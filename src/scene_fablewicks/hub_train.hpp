#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "qox/display/mScrollView.hpp"
#include "src/frame/busy_flag.hpp"
#include "src/names.hpp"
#include "src/scene_fablewicks/hub_bubbles.hpp"

namespace app {

// The hub's train: a locomotive and eight cars in a strip that a finger drags sideways, with an arrow at each edge
// to push it, and the word bubbles riding over the cars. A car's tap leaves for its lesson; the locomotive whistles.
// It shares the hub's busy flag.
class HubTrain {
 public:
  using LeaveFor = std::function<void(std::string_view scene)>;

  struct Places {
    Group strip;   // Where the strip lies.
    Group arrows;  // Where the arrows lie, above the strip.
  };
  // Its tweens and timers belong to `owner`, the hub's view, and those that must pause while the hub is hidden carry
  // `tag`. A whistle calls `stopPetals`; a car's tap calls `leaveFor` with its lesson's scene.
  HubTrain(Places places, Object owner, Tag tag, BusyFlag& busy, LeaveFor leaveFor, std::function<void()> stopPetals);
  HubTrain(const HubTrain&) = delete;  // Its listeners hold `this`.
  HubTrain& operator=(const HubTrain&) = delete;

  // The strip the train rides in, for what must move with it.
  Ref<ScrollView> strip() const { return strip_; }

 private:
  // A locomotive or a car; a car names its lesson.
  struct TrainUnit {
    Group view;
    Shape rect_frame;  // The tap highlight.
    std::string sceneName;
    int index = 0;  // 1 for the locomotive.
  };

  void buildTrain();
  void addUnit(Group train, int index, std::string_view body, std::string_view icon);
  void addWheels(Group train, const TrainUnit& unit);
  void buildStrip(Group train);
  void buildArrows();

  void onTrainTapped();
  void onUnitTapped(TrainUnit& unit);
  void onArrow(int index, Object arrow);
  Tag ownTag() const { return tag_; }

  Places places_;
  Object owner_;
  Tag tag_;
  BusyFlag& busy_;
  LeaveFor leaveFor_;
  std::function<void()> stopPetals_;
  std::deque<TrainUnit> units_;  // Stable places: the listeners hold them.
  Object currentTouchBtn;        // The unit or bubble that the current touch began on.
  HubWordBubbles bubbles_;
  Ref<ScrollView> strip_;
  double all_unit_width = 0;
};

}  // namespace app
