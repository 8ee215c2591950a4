// How a tracing board answers the child's finger: filling points, resetting a wrong attempt, finishing strokes.
#include <cmath>
#include <cstdlib>

#include "qox/globals/fun/audio_random.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/makeWritingWords/makeTraceWords/trace_alphabet_board.hpp"
#include "qox/makeWritingWords/makeTraceWords/trace_defaults.hpp"

namespace qox {

bool TraceAlphabetBoard::onPointTouched(int stroke, int index, const TouchEvent& touch) {
  if (options_.isAuto || !strokes_[stroke - 1].isCanDraw) return kPassOn;
  // The touch goes to the earliest point under the finger, whose circle reaches over the next few: the finger is
  // as far along as the last of them in a row that it covers. Filling only the earliest would trail the finger by a
  // circle's radius, and a short stroke could then never be filled enough by the time the finger reaches its end.
  const std::vector<TracePoint>& points = strokes_[stroke - 1].t_;
  int reach = index;
  while (touch.hasPosition && reach < static_cast<int>(points.size()) &&
         points[reach].view.contentToLocal(touch.position).length() <= options_.inductionPaintSize)
    ++reach;
  if (touch.began()) fun_g_induction_touchBegan(reach, stroke);
  if (touch.moved()) fun_g_induction_touchMoved(reach, stroke);
  if (touch.isOver()) fun_g_induction_touchEnded(index);
  return kConsume;
}

bool TraceAlphabetBoard::onMarkerTouched(int marker, const TouchEvent& touch) {
  if (options_.isAuto) return kPassOn;
  if (touch.began()) fun_g_startEnd_touchBegan(marker);
  if (touch.moved()) fun_g_startEnd_touchMoved(marker);
  if (touch.isOver()) fun_g_startEnd_touchEnded(marker);
  return kPassOn;  // The point beneath has it too.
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
