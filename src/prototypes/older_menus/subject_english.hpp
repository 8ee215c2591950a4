#pragma once

#include <string>
#include <vector>

#include "src/prototypes/older_plain_scene.hpp"

namespace app {

// The English menu of the older branch: seven bubbles of activities floating in a sea that a finger drags sideways.
// A tap on a bubble opens the topics; a drag never does. Built once a run and kept, scrolled where it was left.
class SubjectEnglish final : public PlainScene {
 public:
  static constexpr std::string_view kName = "src.scene_subject.scene_subject_english";
  static constexpr double kStartShift = 1400;  // Of the sea's slot, to the right.
  static constexpr double kBubbleGap = 600;

  explicit SubjectEnglish(const SceneParams& params);

 private:
  struct Bubble {
    Group view;
    std::string sceneName;
  };

  void buildSea();
  void buildBubble(int number, std::string_view title, std::string_view picture, std::string_view sceneName);
  bool onBubbleTouched(const Bubble& bubble, const TouchEvent& touch);

  void onBack() override { askExitApp(); }
  bool removesWhenHidden() const override { return false; }

  std::vector<Bubble> bubbles_;  // Reserved up front: the listeners hold places in it.
  const Bubble* marked_ = nullptr;
};

}  // namespace app
