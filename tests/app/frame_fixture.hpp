#pragma once

#include "app/app_fixture.hpp"
#include "src/frame/scene_frame.hpp"

namespace app {

// A lesson of the tap kind with one control in slot 10, removed when hidden and leaving with empty params.
class TapLesson final : public SceneFrame {
 public:
  static constexpr Vec2 kControlAt{480, 320};  // The middle, which the entrance does not move.

  explicit TapLesson(const SceneParams& params)
      : SceneFrame(TapLessonFrame{.readsParams = false, .cancelsOwnTweens = true}, params) {
    const Shape control = newRect(slot(10), 120, 120).at(kControlAt);
    control.onTouch([this](const TouchEvent& touch) {
      if (acceptPress(touch)) ++presses;
      return kConsume;
    });
  }

  using SceneFrame::busy;  // For a test to hold a reason of its own.
  int presses = 0;
};

// The app past its splash, with framed scenes of the test's own to go between.
class FrameTest : public AppTest {
 protected:
  template <class ThisScene>
  void enter(const std::string& name, SceneParams params = {}) {
    scenes::go({.name = name, .create = [params] { return make<ThisScene>(stage(), params); }});
  }
  void tap(Vec2 at) {
    engine().touch(TouchPhase::Began, at);
    engine().touch(TouchPhase::Ended, at);
  }
  // A touch on the published back button, delivered to it as the finger's first listener would be.
  void touchBack(TouchPhase phase) const {
    gCurrentBackBtn.callFirstTouchListener(
        {.phase = phase, .position = gCurrentBackBtn.localToContent(), .target = gCurrentBackBtn});
  }
  void tapBack() const {
    touchBack(TouchPhase::Began);
    touchBack(TouchPhase::Ended);
  }
  Ref<TapLesson> lesson() const { return widgetOf<TapLesson>(scenes::currentView()); }
};

}  // namespace app
