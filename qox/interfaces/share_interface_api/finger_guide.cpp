/*
 * Draws a finger with a round press mark and a triangular pointer, and plays press, move and
 * release by moving the whole group and showing or hiding the two marks. A demonstration is a
 * chain of callbacks: the press effect ends and starts the path tween, its end starts the release
 * effect, and that one's end parks the guide out of sight. The path moves the view itself without
 * fun_moved, so the triangle stays hidden during it.
 */
#include "qox/interfaces/share_interface_api/finger_guide.hpp"

#include "qox/display/mPolygon.hpp"
#include "qox/extensions/transition_point.hpp"
#include "qox/globals/fun/vectors.hpp"
#include "qox/interfaces/effects/attention.hpp"

namespace qox {

FingerGuide::FingerGuide(const FingerGuideOptions& options) {
  const Group guide = view();
  guide.setAnchorChildren(true);
  newRect(guide, 300, 300).faded(0.01);
  img_ = newImage(guide, options.imgPathName);
  // Without a picture the finger counts as 100 x 100, which puts the mark at (-40, -40).
  const Vec2 finger = img_ ? img_.size() : Vec2{100, 100};
  img_.toFront();
  img_.setFillColor(options.fingerColor);
  img_.setAlpha(options.fingerAlpha);
  img_.setRotation(options.imgRotation);
  circle_ = newCircle(guide, 36)
                .at(-0.4 * finger.x, -0.4 * finger.y)
                .tinted(options.arrowColor)
                .stroked(6, options.fingerColor);
  circle_.setAlpha(options.arrowAlpha);
  circle_.hide();
  triangle_ = shapeTriangle({.radius = 90, .angle = 60});
  guide.insert(triangle_).setPosition(circle_.position());
  // Anchored at the middle of its bottom edge, the triangle turns about the centre of the press
  // mark.
  triangle_.setAnchor(0.5, 1);
  triangle_.setFillColor(options.arrowColor.withAlpha(options.arrowAlpha));
  triangle_.hide();
  img_.toFront();
  // The frame, the pointer and the mark below the finger; the group's point is a quarter in from its left.
  guide.setAnchor(0.25, 0.2);
  size_ = guide.size();
  guide.setPosition(options.x.value_or(centerX), options.y.value_or(centerY));
}

void FingerGuide::moveTo(Vec2 at) const {
  view().toFront();
  view().setPosition(at);
}

void FingerGuide::fun_began(Vec2 at, Callback callback) {
  moveTo(at);
  triangle_.hide();
  circle_.show();
  effect_scale_1(circle_, whileAlive([callback = std::move(callback)] {
                   if (callback) callback();
                 }));
}

// The finger follows each call, but the pointer turns only on a call that finds isMoved_ clear.
// The point is stored on those calls alone, so once moves are running the direction is taken over
// at least 200 ms of travel and not from one small step to the next.
void FingerGuide::fun_moved(Vec2 at) {
  moveTo(at);
  if (isMoved_) return;
  isMoved_ = true;
  tH_isMoved_ = after(200ms, [this] { isMoved_ = false; });
  triangle_.show();
  circle_.show();
  if (previousMove_) triangle_.setRotation(f_twoPointRotation(*previousMove_, at) + 90);
  previousMove_ = at;
}

// The mark stays visible through the release effect and is hidden before the callback runs, so a
// callback that shows it again has the last word.
void FingerGuide::fun_ended(Vec2 at, Callback callback) {
  moveTo(at);
  triangle_.hide();
  circle_.show();
  effect_scale_2(circle_, whileAlive([this, callback = std::move(callback)] {
                   circle_.hide();
                   triangle_.hide();
                   if (callback) callback();
                 }));
}

// The guide stays hidden until the timer first fires. A second call replaces the running series,
// because the old timer is cancelled first.
void FingerGuide::fun_continuousBegan(const ContinuousPressOptions& options) {
  view().hide();
  tH_continuousBegan_.cancel();
  const Vec2 at{options.x.value_or(centerX), options.y.value_or(centerY)};
  tH_continuousBegan_ = every(options.time, [this, at, onComplete = options.onComplete] {
    view().show();
    fun_began(at, onComplete);
  });
}

void FingerGuide::fun_removeSelf() {
  // Both timers call back into this object, so they stop before the view goes.
  tH_isMoved_.cancel();
  tH_continuousBegan_.cancel();
  view().remove();
}

void FingerGuide::park() const {
  view().hide();
  view().setPosition(screenRight - size_.x, screenTop - size_.y);
}

Ref<FingerGuide> sia_fingerGuide(const FingerGuideOptions& options) { return make<FingerGuide>(stage(), options); }

void sia_playFingerGuide(const Ref<FingerGuide>& guide, const std::vector<Vec2>& points) {
  if (!guide || points.empty()) return;
  const Group view = guide;
  tween::cancelOn(view);
  // The path tween below carries this same tag, made from the guide's view, so a new demonstration
  // can stop a path still running.
  tween::cancelTag(Tag(view));
  view.show();
  FingerGuide* self = &*guide;  // The callbacks below die with the guide: they are its own effects and tweens.
  const Callback release = [self, last = points.back()] { self->fun_ended(last, [self] { self->park(); }); };
  guide->fun_began(points.front(), [view, points, release] {
    // One point leaves no way to travel, so the release follows the press directly at the same
    // place.
    if (points.size() < 2) return release();
    transition::point(view, {.t_point = points, .time = 1500ms, .tag = Tag(view), .onComplete = release});
  });
}

}  // namespace qox
