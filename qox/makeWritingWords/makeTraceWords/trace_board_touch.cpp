// How a tracing board answers the child's finger: filling points, resetting a wrong attempt, finishing strokes.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "qox/globals/fun/audio_random.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/makeWritingWords/makeTraceWords/trace_alphabet_board.hpp"
#include "qox/makeWritingWords/makeTraceWords/trace_defaults.hpp"

namespace qox {

bool TraceAlphabetBoard::onPointTouched(int stroke, int index, const TouchEvent& touch) {
  if (options_.isAuto || !strokes_[stroke - 1].isCanDraw) return kPassOn;
  if (!touch.isOver() || touch.hasPosition) {
    // The finger, not the point that happens to lie on top, says how far along the stroke it has come; only a
    // finger that got here without passing the points between is judged by the point it lands on.
    if (!follow(touch) && !touch.isOver()) fun_g_induction_touchMoved(index, stroke);
  }
  if (touch.isOver()) {
    fun_g_induction_touchEnded(index);
    finger_.reset();
  }
  return kConsume;
}

bool TraceAlphabetBoard::onMarkerTouched(int marker, const TouchEvent& touch) {
  if (options_.isAuto) return kPassOn;
  if (touch.began()) fun_g_startEnd_touchBegan(marker);
  if (touch.began() && marker == startMarker().index && startMarker().isOK) finger_ = Finger{.id = touch.id};
  // The finger's last step onto the end is counted before the end judges how much of the stroke is filled.
  if (!touch.began() && isTracing() && marker == endMarker().index) follow(touch);
  if (touch.moved()) fun_g_startEnd_touchMoved(marker);
  if (touch.isOver()) fun_g_startEnd_touchEnded(marker);
  return kPassOn;  // The point beneath has it too.
}

namespace {

double distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  const double length2 = way.x * way.x + way.y * way.y;
  const double along =
      length2 > 0 ? std::clamp(((point.x - from.x) * way.x + (point.y - from.y) * way.y) / length2, 0.0, 1.0) : 0.0;
  return (point - (from + way * along)).length();
}

}  // namespace

// From the furthest point filled, the finger fills every next point that it passed within reach of since its last
// report, in order and one at a time, so that no step of a steady finger is ever a jump. A finger that leapt further
// than two reaches in one report passed nothing: where it lands is judged as a jump would be.
bool TraceAlphabetBoard::follow(const TouchEvent& touch) {
  if (!isTracing() || !startMarker().isOK || !finger_ || finger_->id != touch.id || !touch.hasPosition) return false;
  TraceStroke& stroke = current();
  const Vec2 at = stroke.view.contentToLocal(touch.position);
  const Vec2 from = finger_->at.value_or(at);
  finger_->at = at;
  const double reach = options_.inductionPaintSize;
  if ((at - from).length() > 2 * reach) return false;
  const int count = static_cast<int>(stroke.t_.size());
  const int reached = stroke.t_[stroke.currentIndex - 1].isFilled ? stroke.currentIndex : 0;
  int passed = reached;
  // The start marker may be wider than a point's circle: anywhere on it is on the stroke's first point.
  while (passed < count && distanceToSegment(stroke.t_[passed].view.position(), from, at) <=
                               (passed == 0 ? std::max(reach, options_.startEndSize) : reach)) {
    ++passed;
  }
  const int number = currentPaintDrawIndex;
  for (int index = reached + 1; index <= passed && isTracing() && currentPaintDrawIndex == number; ++index) {
    fun_g_induction_touchMoved(index, number);
  }
  return passed > reached;
}

bool TraceAlphabetBoard::onBackgroundTouched(const TouchEvent& touch) {
  if (options_.isAuto) return kPassOn;
  if (isComplete) {
    bgParts_.removeTouchListeners();  // A finished board lets what is below have the screen.
    return kConsume;
  }
  if (touch.moved()) fun_resetCurrentFill();
  return kConsume;
}

void TraceAlphabetBoard::fun_g_startEnd_touchBegan(int number) {
  if (number % 2 == 0 || !isTracing() || number != startMarker().index) return;
  f_audioPlayRandom(options_.t_sounds_btn_start);
  isWrongDraw = false;
  if (!options_.isArrowPermanentShow) current().arrows.hide();
  burst(startMarker().view.position(), options_.effectGroupFlyOut_beganTouch, trace_defaults::startBurst(),
        {.amount = 12});
  startMarker().isOK = true;
  startMarker().view.hide();
  endMarker().view.show();
  if (options_.mode == 1) return drawWithNib();
  if (!options_.isAuto) {  // The child has begun: no more showing.
    tween::cancelOn(fingerGuide_);
    tween::cancelTag(Tag(fingerGuide_));
    fingerGuide_.hide();
  }
}

void TraceAlphabetBoard::fun_g_startEnd_touchMoved(int number) {
  if (number % 2 == 0) fun_g_startEnd_touchEnded(number);  // Sliding onto the end finishes as lifting there does.
}

void TraceAlphabetBoard::fun_g_startEnd_touchEnded(int number) {
  if (options_.mode == 1 || !isTracing()) return;
  if (number == startMarker().index) {  // Lifted where it began: the attempt is given up.
    startMarker().isOK = false;
    startMarker().view.show();
    endMarker().view.hide();
  } else if (number == endMarker().index && startMarker().isOK && fun_currentIsMostFilled()) {
    fun_completePaintDraw();
  }
}

void TraceAlphabetBoard::fun_g_induction_touchMoved(int index, int number) {
  if (options_.mode == 1 || !isTracing()) return;
  TraceStroke& stroke = strokes_[number - 1];
  if (!stroke.isCanDraw || !startMarker().isOK || stroke.t_[index - 1].isFilled) return;
  stroke.view.toFront();
  for (TracePoint& point : stroke.t_) {
    if (point.index > index) break;
    if (point.isFilled) continue;
    point.isFilled = true;
    point.c_.setFillColor(_B_);
    if (point.c_img_ && !point.c_img_.isVisible()) {
      f_audioPlayRandom(options_.t_sounds_btn_induction_moved);
      // Away from where the pen came from.
      burst(point.view.position(), options_.effectGroupFlyOut_touchMove, trace_defaults::tracingBurst(),
            {.amount = 12, .lengthRange = 100, .angle = std::fmod(point.view.rotation() + 180, 360), .angleRange = 90});
      point.c_img_.show();
    }
  }
  stroke.previousIndex = std::exchange(stroke.currentIndex, index);
  const int step = std::abs(stroke.currentIndex - stroke.previousIndex);
  if (step > 1 && step >= 0.2 * static_cast<double>(stroke.t_.size())) fun_resetCurrentFill();
}

void TraceAlphabetBoard::fun_g_induction_touchEnded(int) {
  if (options_.mode == 1 || !isTracing()) return;
  if (!(startMarker().isOK && endMarker().isOK)) fun_resetCurrentFill();
}

void TraceAlphabetBoard::fun_resetCurrentFill() {
  if (isWrongDraw || !isTracing()) return;
  isWrongDraw = true;
  if (!startMarker().isOK || options_.mode == 1) return;
  fun_clearCurrentFill();
  finger_.reset();
  startMarker().isOK = false;
  current().currentIndex = current().previousIndex = 1;
  startMarker().view.show();
  endMarker().view.hide();
  current().arrows.show();
  effect_flash_1(current().arrows, {.iterations = 3});
  if (!options_.isAuto) demonstrate();
}

void TraceAlphabetBoard::demonstrate() {
  std::vector<Vec2> way;
  for (const TracePoint& point : current().t_) way.push_back(point.view.position());
  sia_playFingerGuide(fingerGuide_, way);
}

void TraceAlphabetBoard::fun_clearCurrentFill() {
  if (!isTracing()) return;
  for (TracePoint& point : current().t_) {
    point.isFilled = false;
    point.c_.setFillColor(_S_);
    point.c_img_.hide();
  }
}

void TraceAlphabetBoard::fun_fillUpCurrentFill() {
  if (!isTracing()) return;
  for (TracePoint& point : current().t_) {
    point.isFilled = true;
    point.c_.setFillColor(_B_);
    point.c_img_.show();
  }
}

bool TraceAlphabetBoard::fun_currentIsAllFilled() const {
  return isTracing() && std::ranges::all_of(current().t_, &TracePoint::isFilled);
}

bool TraceAlphabetBoard::fun_currentIsMostFilled() const {
  if (!isTracing()) return false;
  const auto count = static_cast<double>(current().t_.size());
  return count <= 10 || static_cast<double>(std::ranges::count_if(current().t_, &TracePoint::isFilled)) >= 0.8 * count;
}

}  // namespace qox
