#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/scroll_view.hpp"
#include "qox/globals/orientation.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

namespace qox {

using ScrollCallback = std::function<void(const TouchEvent&)>;

struct ScrollViewOptions {
  std::optional<double> x;  // The view's centre in its parent; the content's centre without it.
  std::optional<double> y;
  double svW = 480;
  double svH = 240;
  std::optional<std::vector<Object>> t_children;  // Without a list, a handful of coloured boxes to look at.
  double gapPixel_children = 30;
  // A horizontal row scrolls only sideways, a vertical column only up and down; without one, a row scrolls both ways.
  std::optional<Orientation> isOrientation;
  bool hideBackground = false;
  Color backgroundColor = _M_PAIL_LILAC_.withAlpha(0.6);
  std::optional<double> friction;
  std::optional<bool> isBounceEnabled;
  ScrollCallback fun_touchTarget;  // A tap on a child has ended; `touchTarget` is that child.
  ScrollCallback fun_movedSv;      // Each move of a finger beyond the drag threshold.
  ScrollCallback fun_endedSv;      // A drag has ended.
  ScrollCallback fun_ended;        // Any touch of the view has ended.
  Callback fun_reachedTopLimit;
  Callback fun_reachedBottomLimit;
  Callback fun_reachedLeftLimit;
  Callback fun_reachedRightLimit;
};

// Where the scroll view keeps a laid-out child's place in its list.
struct ScrollItem {
  int index = 0;  // From 1.
};

// The engine's scroll view with its children laid out in one row or column, and a touch protocol that tells a tap on
// a child from a drag of the list. Only a touch whose beginning the view saw can tap or drag: a finger that comes down
// elsewhere and lifts over the view is nothing to it.
class ScrollView : public Scroller {
 public:
  explicit ScrollView(const ScrollViewOptions& options);

  // Scrolls back to the start and lays the list out from there, over whatever lies in the view already. An empty
  // list does nothing.
  void fun_insertSvData(const std::vector<Object>& children);
  void fun_removeSvData();  // Removes the children laid out last, from the last to the first.

  const std::vector<Object>& t_children() const { return children_; }
  Object touchTarget() const { return touchTarget_; }                  // The child of the latest tap, kept after it.
  Object previousTouchTarget() const { return previousTouchTarget_; }  // The one before, unless something came between.
  // Forgets the latest tap, as when what it opened has been closed again.
  void forgetTouchTarget() { touchTarget_ = {}; }
  bool isTouchChildren() const { return isTouchChildren_; }
  // The colour its see-through background shows over a ground of this colour, for what is drawn to blend with it.
  Color backgroundSeenOn(const Color& ground) const {
    if (options_.hideBackground) return ground;
    const Color& over = options_.backgroundColor;
    const auto mix = [&](double top, double below) { return top * over.a + below * (1 - over.a); };
    return {mix(over.r, ground.r), mix(over.g, ground.g), mix(over.b, ground.b), 1};
  }

  static constexpr double kDragThreshold = 30;  // On either axis, measured alone.

 private:
  // A touch that came down on a laid-out child, as its tracker saw it on the way to the view.
  struct Press {
    Object child;
    int finger = 0;
    Vec2 at;
    Millis time{};
  };

  void onViewTouched(const TouchEvent& touch);
  void onBegan(const TouchEvent& touch);
  void onLimit(Direction heading) const;

  ScrollViewOptions options_;
  std::vector<Object> children_;
  Object touchTarget_;
  Object previousTouchTarget_;
  bool isTouchChildren_ = false;
  Press pressed_;
  std::optional<int> finger_;  // The finger whose beginning the view saw, while it is down.
};

Ref<ScrollView> mScrollView(const ScrollViewOptions& options = {});

}  // namespace qox
