#pragma once

#include "engine/display/shape.hpp"
#include "engine/display/widget.hpp"
#include "engine/input/events.hpp"
#include "engine/time/tween.hpp"

namespace engine {

struct ScrollerOptions {
  Vec2 size{480, 240};
  bool scrollsHorizontally = true;
  bool scrollsVertically = true;
  bool hideBackground = false;
  Color backgroundColor;
  double friction = 0.972;  // The share of its speed that a flung content keeps each frame.
  bool isBounceEnabled = true;
  // Every phase of the finger that the view follows, from its "began" to its "ended" or "cancelled". A finger whose
  // beginning the view did not see, because a child consumed it or it came down elsewhere, is not reported.
  std::function<void(const TouchEvent&)> onTouch;
  std::function<void(Direction)> onLimit;  // The way the content was going when it reached its end.
};

// The tag of a scroller's frame listener while its content glides on by itself: flung, or springing back from past an
// end. While a finger holds the content the listener has no tag.
inline constexpr Tag kGlidingTag{"engine.scroller.gliding"};

// A window on a larger content that a finger drags and flings. It clips drawing and touches. A child's listener runs
// before the view's and stops the scroll by consuming "began"; otherwise the view keeps that finger to itself. The
// mouse wheel over it scrolls it too, along its vertical axis if it has one, and stops at the ends.
class Scroller : public Widget {
 public:
  explicit Scroller(ScrollerOptions options);

  // Its origin is the top left corner of the view, and it scrolls as far as its children reach to the right and down.
  Group content() const { return content_; }

  // (0, 0) at the start, negative further on.
  Vec2 contentPosition() const { return content_.position(); }
  void scrollToPosition(Vec2 position, Millis time = 400ms, Callback onComplete = {});  // Does not clamp.

  void applyFillColor(const Color& color) override { background_.setFillColor(color); }

 private:
  struct Axis {
    double Vec2::*coordinate;
    bool scrolls;
    Direction onward;  // The content's way towards its far end.
    Direction back;
    double speed = 0;                  // Per frame: the finger's while it is down, the content's after a fling.
    std::optional<Direction> reached;  // The end it reported last, until it comes away or a finger comes down.
  };

  bool onTouch(const TouchEvent& event);
  bool onWheel(const WheelEvent& event);
  void drag(Axis& axis, double distance);
  void onFrame();
  bool coast(Axis& axis);
  void moveTo(Axis& axis, double offset, double heading);
  double farthest(const Axis& axis) const;
  void startMotion(Tag tag = {});  // Replaces the motion under way.
  void stopMotion();

  ScrollerOptions options_;
  Shape background_;
  Group origin_;  // The view's top left corner.
  Group content_;
  Axis axes_[2];
  std::optional<int> finger_;
  Vec2 fingerAt_;  // In the view's terms, as the rest.
  Vec2 fingerAtLastFrame_;
  Timer motion_;  // Each frame from a touch until the content rests.
};

}  // namespace engine
