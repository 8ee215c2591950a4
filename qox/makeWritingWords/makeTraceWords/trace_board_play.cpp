// A tracing board's own motion: the opening, the nib, bursts, finished strokes, the end effect and auto-play.
#include "qox/extensions/transition_point.hpp"
#include "qox/globals/fun/audio_random.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/fills.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/makeWritingWords/makeTraceWords/trace_alphabet_board.hpp"
#include "qox/makeWritingWords/makeTraceWords/trace_defaults.hpp"

namespace qox {
// The look's own pictures win, and the fallback is used only when it names none. Position,
// pictures, image path and rotation range are set here over whatever the caller put in the shot,
// so a caller's amount, delay and angle count but its point does not.
void TraceAlphabetBoard::burst(Vec2 at, const TraceBurst& look, std::vector<std::string> fallback,
                               FlyOutGroupOptions shot) {
  shot.x = at.x;
  shot.y = at.y;
  if (look.t_img.empty()) {
    shot.t_imgName = std::move(fallback);
  } else {
    shot.t_imgName = look.t_img;
  }
  shot.imgPath = std::string(imagesPath);
  shot.rotationRange = 720;
  // Made on the stage at the point, then taken in: it keeps the point, now in stroke units.
  canvas_.insert(effect_group_flyOut(view(), std::move(shot))).scaled(look.xScale, look.yScale).floating();
}

// Mode 1 draws the stroke by itself once the start is pressed: the nib runs along the stroke's
// distance points and uncovers a stamp at each leg's end. The time grows with the list, 300 ms for
// each entry, so 5 entries take 1500 ms.
void TraceAlphabetBoard::drawWithNib() {
  TraceStroke& stroke = current();
  const double side = 2 * options_.nibPaintImgSize;
  stroke.c_img_mode_1 = newRect(layers_[kNib], side, side).floating();  // It may reach past the frame.
  f_fillShapeImgReSize(stroke.c_img_mode_1, options_.nibPaintImgPathName);
  // Legs are reported from 2, so no leg would ever uncover the first stamp.
  stroke.t_[0].c_img_.show();
  // The number is copied because the callbacks run later and must keep to this stroke, whatever
  // the current index is by then.
  const int number = currentPaintDrawIndex;
  const auto stampAt = [this, number](int leg) -> TracePoint& {  // The stamp a leg heads for, from 2.
    // Both lists count from 1. If the second entry of t_paintImgIndex is 7, leg 2 yields t_[6].
    TraceStroke& drawn = strokes_[number - 1];
    return drawn.t_[drawn.t_paintImgIndex[leg - 1] - 1];
  };
  const auto legs = static_cast<long>(stroke.t_point_distance.size());
  transition::point(
      stroke.c_img_mode_1,
      {.t_point = stroke.t_point_distance,
       .time = Millis(300 * legs),
       .tag = Tag(view()),
       .onComplete = [this] { fun_completePaintDraw(); },
       .onEachStart = [this, number, stampAt](
                          int leg) { strokes_[number - 1].c_img_mode_1.setRotation(stampAt(leg).view.rotation()); },
       .onEachComplete = [stampAt](int leg) { stampAt(leg).c_img_.show(); }});
}

// Ends the current stroke, for the nib's run as well as for a finger or auto-play reaching the end
// marker. Filling up also covers points a finger missed, since a longer stroke is accepted from 80
// percent.
void TraceAlphabetBoard::fun_completePaintDraw() {
  if (!isTracing()) return;
  f_audioPlayRandom(options_.t_sounds_btn_end);
  fun_fillUpCurrentFill();
  endMarker().isOK = true;
  current().c_img_mode_1.hide();
  current().isCanDraw = false;
  startMarker().view.hide();
  endMarker().view.hide();
  // Kept by value because the last burst comes after the index has moved on.
  const Vec2 end = endMarker().view.position();
  const TraceBurst& look = options_.effectGroupFlyOut_endEffect;
  burst(end, look, trace_defaults::completionBurst(), {.amount = 12});
  burst(end, look, trace_defaults::completionBurst(), {.amount = 24, .isDelayVisible = false, .delay = 300ms});
  // The index moves only once the finished stroke's points and markers are dealt with, as
  // current() and the markers follow it.
  ++currentPaintDrawIndex;

  if (!isTracing()) {
    burst(end, look, trace_defaults::completionBurst(), {.amount = 36, .isDelayVisible = false, .delay = 600ms});
    f_audioPlayRandom(options_.t_sounds_btn_lastOneEnd);
    isComplete = true;
    // The holder is told by one route only: endEffect() calls onComplete itself after the
    // blinking, otherwise it is called here at once.
    if (options_.isEndEffect && class_.isAlphabetOrNumber) {
      tH_endEffect = after(options_.endEffectDelay, [this] { endEffect(); });
    } else if (options_.onComplete) {
      options_.onComplete();
    }
    return;
  }
  // The index counts from 1 and has already moved on: going from 1 to 2 makes this strokes_[0],
  // the stroke just finished.
  strokes_[currentPaintDrawIndex - 2].arrows.hide();
  current().arrows.setVisible(options_.isArrowPermanentShow);
  startMarker().view.show();
  current().view.toFront();
  current().isCanDraw = true;
  current().view.show();
}

// The finished letter blinks three times; only then is the tracing cleared away and the holder told.
void TraceAlphabetBoard::endEffect() {
  // Both ways out of the effect use this, so the holder hears of the end even without a picture to
  // blink.
  const auto finish = [this] {
    for (const int layer : {kDots, kArrows, kStrokes, kMarkers, kNib}) layers_[layer].hide();
    if (options_.onComplete) options_.onComplete();
  };
  if (!fgLetter_) return finish();  // No picture could be made: nothing to blink.
  fgLetter_.show();
  effect_flash_1(fgLetter_, {.iterations = 3, .onComplete = finish});
}

void TraceAlphabetBoard::open() {
  const bool isPreview = options_.isOpeningEffect && class_.isAlphabetOrNumber;
  if (isPreview) {
    bgLetter_.show();
    for (const int layer : {kDots, kStrokes, kNib, kMarkers, kForeground}) layers_[layer].hide();
    tH_openingEffect = after(1000ms, [this] {
      // Mode 3 keeps its dots hidden after the preview too, as the branch without a preview does.
      layers_[kDots].setVisible(options_.mode != 3);
      for (const int layer : {kStrokes, kNib, kMarkers, kForeground}) layers_[layer].show();
      tween::to(bgLetter_, {.time = 600ms, .alpha = 0.03, .onComplete = [this] {
                              bgLetter_.hide();
                              // Full strength is put back while the letter is hidden, so a later
                              // show() does not bring up a faded one.
                              bgLetter_.setAlpha(1);
                            }});
    });
  } else if (options_.mode == 3) {
    layers_[kDots].hide();
  }
  // With a preview the first press comes about two seconds after opening, one second here and one
  // in autoPlay(), when the layers are back. A board without strokes must not start, as autoPlay()
  // indexes the stroke by its number.
  if (options_.isAuto && totalPaintDraw > 0) {
    if (isPreview) {
      tH_auto = after(1000ms, [this] { autoPlay(1); });
    } else {
      autoPlay(1);
    }
  }
  // Must come before the sound below picks from its list. Auto-play's first press is a timer away,
  // so it finds the lists filled as well.
  trace_defaults::fillSounds(options_);
  if (class_.isAlphabetOrNumber) {
    if (options_.isOpeningAudioPlayWords) f_audioPlayWords(options_.word, kVoice, 2);
  } else {
    f_audioPlayRandom(options_.t_sounds_create);
  }
}

// One stroke after another: a second's pause, a press on the start, then the stroke traced or drawn.
void TraceAlphabetBoard::autoPlay(int number) {
  tH_auto = after(1000ms, [this, number] {
    // Markers go in pairs, odd for a start and even for an end: stroke 3 has 5 and 6.
    fun_g_startEnd_touchBegan(2 * number - 1);
    if (options_.mode == 1) {
      // The nib finishes in its own time, so this looks twice a second whether
      // fun_completePaintDraw() has moved the index past the stroke.
      tH_auto = every(500ms, [this, number] {
        if (currentPaintDrawIndex <= number) return;
        tH_auto.cancel();
        if (number < totalPaintDraw) autoPlay(number + 1);
      });
      return;
    }
    const int points = static_cast<int>(strokes_[number - 1].t_.size());
    // One point every 50 ms, so 40 points take two seconds. Going up by single points never counts
    // as a jump, which would reset the stroke.
    tH_auto = repeat(50ms, points, [this, number, points](int run) {
      fun_g_induction_touchMoved(run, number);
      if (run < points) return;
      // By the last run the points are filled, so the end marker's test for a mostly filled stroke
      // passes.
      fun_g_startEnd_touchEnded(2 * number);
      if (number < totalPaintDraw) autoPlay(number + 1);
    });
  });
}

// The timers' callbacks hold this board, so they are cancelled before the view goes.
void TraceAlphabetBoard::fun_removeSelf() {
  tH_auto.cancel();
  tH_openingEffect.cancel();
  tH_endEffect.cancel();
  tween::cancelOn(fgLetter_);
  if (fingerGuide_) {
    tween::cancelOn(fingerGuide_);
    tween::cancelTag(Tag(fingerGuide_));
    fingerGuide_->fun_removeSelf();
    fingerGuide_ = {};
  }
  // The nib's run carries this tag and stops here, before its callbacks could complete the stroke.
  tween::cancelTag(Tag(view()));
  view().remove();
}

}  // namespace qox
