#pragma once

#include <optional>
#include <vector>

#include "qox/interfaces/effects/fly_out.hpp"
#include "qox/interfaces/share_interface_api/finger_guide.hpp"
#include "qox/makeWritingWords/makeTraceWords/character_class.hpp"
#include "qox/makeWritingWords/makeTraceWords/stroke_files.hpp"
#include "qox/makeWritingWords/makeTraceWords/trace_alphabet_options.hpp"

namespace qox {

// One kept point of a stroke: a group at the point, turned along the stroke.
struct TracePoint {
  Group view;
  Shape c_;       // The touch circle, clear but touchable; blue while filled.
  Shape c_img_;   // The stamp picture, at stamp points only, hidden until revealed.
  int index = 0;  // From 1.
  bool isFilled = false;
};

struct TraceStroke {
  Group view;
  Group arrows;  // In the arrow layer.
  std::vector<TracePoint> t_;
  std::vector<int> t_paintImgIndex;         // Points that carry a stamp, ascending.
  std::vector<Vec2> t_point_distance;       // Where those points are.
  int currentIndex = 1, previousIndex = 1;  // The last two points a touch filled.
  bool isCanDraw = false;
  Shape c_img_mode_1;  // The nib while it draws.
};

// Stroke k has start marker 2k - 1 and end marker 2k.
struct TraceMarker {
  Group view;
  int index = 0;
  bool isOK = false;  // Start: an attempt is under way. End: the stroke is done.
};

// A child traces one character stroke by stroke. Every layer draws in the stroke files' coordinates, whose origin
// is the letter picture's centre, so dots, touch points, markers, arrows, nib and picture always coincide; the board
// places the box of all of it on its own origin, and bursts fly about without moving it.
// Remove it with `fun_removeSelf`, never plainly: that stops the nib's legs, which are tagged with the board.
class TraceAlphabetBoard : public Widget {
 public:
  explicit TraceAlphabetBoard(TraceAlphabetOptions options);

  int currentPaintDrawIndex = 1;
  int totalPaintDraw = 0;
  int mode() const { return options_.mode; }
  bool isAuto() const { return options_.isAuto; }
  const std::string& word() const { return options_.word; }
  const CharacterClass& characterClass() const { return class_; }
  bool isWrongDraw = false;
  bool isComplete = false;
  Timer tH_auto, tH_openingEffect, tH_endEffect;

  const TraceAlphabetOptions& options() const { return options_; }  // With the default sounds filled in.
  const std::vector<TraceStroke>& strokes() const { return strokes_; }
  const std::vector<TraceMarker>& markers() const { return markers_; }
  Group layer(int number) const { return layers_[number - 1]; }  // 1 background ... 7 foreground.
  Shape letterPicture() const { return bgLetter_; }
  Shape finishedPicture() const { return fgLetter_; }
  Group canvas() const { return canvas_; }                              // What the stroke coordinates are measured in.
  const Ref<FingerGuide>& fingerGuide() const { return fingerGuide_; }  // Shows the stroke after a wrong move.

  void fun_resetCurrentFill();
  void fun_clearCurrentFill();
  void fun_fillUpCurrentFill();
  bool fun_currentIsAllFilled() const;
  bool fun_currentIsMostFilled() const;
  void fun_completePaintDraw();
  void fun_removeSelf();
  void fun_g_induction_touchEnded(int index);
  void fun_g_induction_touchMoved(int index, int stroke);
  void fun_g_induction_touchBegan(int index, int stroke) { fun_g_induction_touchMoved(index, stroke); }
  void fun_g_startEnd_touchEnded(int marker);
  void fun_g_startEnd_touchMoved(int marker);
  void fun_g_startEnd_touchBegan(int marker);

 private:
  enum Layer { kBackground, kDots, kArrows, kStrokes, kNib, kMarkers, kForeground, kLayers };

  // Building.
  void buildStroke(int number, const Stroke& points);
  void buildMarker(Vec2 at);
  void buildBackground();
  void buildForeground();
  bool onPointTouched(int stroke, int index, const TouchEvent& touch);
  bool onMarkerTouched(int marker, const TouchEvent& touch);
  bool onBackgroundTouched(const TouchEvent& touch);
  bool follow(const TouchEvent& touch);

  // Playing.
  TraceStroke& current() { return strokes_[currentPaintDrawIndex - 1]; }
  const TraceStroke& current() const { return strokes_[currentPaintDrawIndex - 1]; }
  TraceMarker& startMarker() { return markers_[2 * currentPaintDrawIndex - 2]; }
  TraceMarker& endMarker() { return markers_[2 * currentPaintDrawIndex - 1]; }
  bool isTracing() const { return currentPaintDrawIndex <= totalPaintDraw; }
  void drawWithNib();
  // A burst inside the board that does not count in its box; `shot` gives amount, delay and direction.
  void burst(Vec2 at, const TraceBurst& look, std::vector<std::string> fallback, FlyOutGroupOptions shot);
  void open();
  void autoPlay(int stroke);
  void endEffect();
  void demonstrate();

  TraceAlphabetOptions options_;
  CharacterClass class_;
  Group canvas_;
  std::vector<Group> layers_;
  std::vector<TraceStroke> strokes_;
  std::vector<TraceMarker> markers_;
  Shape bgLetter_, fgLetter_;
  Ref<FingerGuide> fingerGuide_;
  Group bgParts_;  // The rectangle and the frame, which take touches.
  // The finger that pressed the current start marker, and where it last was in stroke units.
  struct Finger {
    int id = 0;
    std::optional<Vec2> at;
  };
  std::optional<Finger> finger_;
};

Ref<TraceAlphabetBoard> makeTraceAlphabet(TraceAlphabetOptions options = {});

}  // namespace qox
