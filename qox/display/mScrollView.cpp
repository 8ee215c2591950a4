#include "qox/display/mScrollView.hpp"

#include <cmath>
#include <utility>

#include "qox/globals/fun/random_color.hpp"
#include "qox/globals/rest_state.hpp"

namespace qox {
namespace {

ScrollerOptions scrollerOptions(const ScrollViewOptions& options) {
  ScrollerOptions scroller{.size = {options.svW, options.svH},
                           .scrollsHorizontally = options.isOrientation != Orientation::Vertical,
                           .scrollsVertically = options.isOrientation != Orientation::Horizontal,
                           .hideBackground = options.hideBackground,
                           .backgroundColor = options.backgroundColor};
  if (options.friction) scroller.friction = *options.friction;
  if (options.isBounceEnabled) scroller.isBounceEnabled = *options.isBounceEnabled;
  return scroller;
}

bool isBeyondThreshold(const TouchEvent& touch) {
  const Vec2 moved = touch.position - touch.start;
  return std::abs(moved.x) > ScrollView::kDragThreshold || std::abs(moved.y) > ScrollView::kDragThreshold;
}

// What a view shows before its caller gives it a list: boxes of a few sizes and colours.
std::vector<Object> sampleChildren() {
  std::vector<Object> boxes;
  const int count = 3 * randomInt(1, 7);
  for (int i = 0; i < count; ++i) {
    const Shape box = newRect(stage(), 80 * randomInt(1, 3), 80 * randomInt(1, 3)).tinted(randomColor());
    boxes.push_back(box.stroked(6, randomColor()));
  }
  return boxes;
}

}  // namespace

ScrollView::ScrollView(const ScrollViewOptions& options)
    : Scroller([&] {
        ScrollerOptions scroller = scrollerOptions(options);
        // The view's own callbacks run only while the view does, so they may use it.
        scroller.onTouch = [this](const TouchEvent& touch) { onViewTouched(touch); };
        scroller.onLimit = [this](Direction heading) { onLimit(heading); };
        return scroller;
      }()),
      options_(options) {
  options_.t_children.reset();  // Laid out below; the options keep no second copy.
  view().setPosition(options.x.value_or(centerX), options.y.value_or(centerY));
  fun_insertSvData(options.t_children ? *options.t_children : std::vector<Object>{});
}

void ScrollView::fun_insertSvData(const std::vector<Object>& children) {
  if (children.empty()) return;
  scrollToPosition({0, 0}, 300ms);
  const bool isColumn = options_.isOrientation == Orientation::Vertical;
  Object previous;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Object child = children[i];
    child.extra<ScrollItem>().index = static_cast<int>(i) + 1;
    content().insert(child);
    const double gap = previous ? options_.gapPixel_children : 0;
    // Each child is taken to be anchored at its centre; its own scale does not count.
    if (isColumn) {
      child.setPosition(options_.svW / 2, previous ? previous.y() + previous.height() / 2 + child.height() / 2 + gap
                                                   : child.height() / 2);
    } else {
      child.setPosition(previous ? previous.x() + previous.width() / 2 + child.width() / 2 + gap : child.width() / 2,
                        options_.svH / 2);
    }
    RestState& rest = child.extra<RestState>();
    rest.iX = child.x();
    rest.iY = child.y();
    // The tracker only notes the child and lets the touch on to the view. The view outlives its content, but a
    // caller may move a child elsewhere, so the tracker asks after the view first.
    child.onTouch([view = view(), this, child](const TouchEvent& touch) {
      if (view && touch.began()) pressed_ = {child, touch.id, touch.start, now()};
      return kPassOn;
    });
    previous = child;
  }
  children_ = children;
}

void ScrollView::fun_removeSvData() {
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) child->remove();
  children_.clear();
}

void ScrollView::onViewTouched(const TouchEvent& touch) {
  if (touch.began()) return onBegan(touch);
  if (touch.id != finger_) return;
  if (touch.moved()) {
    if (!isBeyondThreshold(touch)) return;
    touchTarget_ = {};
    call(options_.fun_movedSv, touch);
    return;
  }
  finger_.reset();
  isTouchChildren_ = false;
  if (!touch.ended()) {  // Cancelled: it was no tap, and the next touch finds nothing of it.
    touchTarget_ = {};
    return;
  }
  if (touchTarget_) call(options_.fun_touchTarget, touch);
  if (isBeyondThreshold(touch)) call(options_.fun_endedSv, touch);
  call(options_.fun_ended, touch);
}

// A child's tracker has noted this very touch when it came down on a child; anything else began on the background.
void ScrollView::onBegan(const TouchEvent& touch) {
  const Press press = std::exchange(pressed_, {});
  finger_ = touch.id;
  if (press.child && press.finger == touch.id && press.at == touch.start && press.time == now()) {
    previousTouchTarget_ = touchTarget_;
    touchTarget_ = press.child;
    isTouchChildren_ = true;
  } else {
    touchTarget_ = {};
  }
}

// The way the content went tells which end it reached: going up, it has come to its bottom.
void ScrollView::onLimit(Direction heading) const {
  switch (heading) {
    case Direction::Up: return call(options_.fun_reachedBottomLimit);
    case Direction::Down: return call(options_.fun_reachedTopLimit);
    case Direction::Left: return call(options_.fun_reachedRightLimit);
    case Direction::Right: return call(options_.fun_reachedLeftLimit);
  }
}

Ref<ScrollView> mScrollView(const ScrollViewOptions& options) {
  if (options.t_children) return make<ScrollView>(stage(), options);
  ScrollViewOptions withSample = options;
  withSample.t_children = sampleChildren();
  return make<ScrollView>(stage(), withSample);
}

}  // namespace qox
