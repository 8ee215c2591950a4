#pragma once

#include <string>
#include <vector>

#include "qox/qox.hpp"

namespace qox {

// Shapes one stroke of a letter over its picture: a Bezier curve through draggable control points, sampled, with
// points picked at a minimum spacing that "enter" saves as a stroke file, beside a working file of all the samples
// (and of a mirrored copy) that "n" lays over the curve for comparison. Touch and the simulator's keys drive it.
class OperatingBezierCurve : public Widget {
 public:
  static constexpr std::string_view kWorkingFile = "bezierCurveP.json";

  explicit OperatingBezierCurve(Group extra = {});

  // Frame coordinates: the stroke's own, origin at the letter picture's centre.
  const std::vector<Vec2>& equalSpacingPoints() const { return picked_; }
  std::vector<Vec2> controlPoints() const;
  int controlCount() const { return static_cast<int>(controls_.size()); }
  double sampleStep() const { return step_; }
  double minSpacing() const { return spacing_; }
  double zoom() const { return zoom_; }
  int mirrorDotCount() const { return static_cast<int>(mirror_.size()); }
  int overlayDotCount() const { return overlay_.numChildren(); }
  Vec2 toFrame(Vec2 screen) const { return inner_.contentToLocal(screen); }
  Vec2 toScreen(Vec2 frame) const { return inner_.localToContent(frame); }
  std::string lastStrokeFile() const { return lastStroke_; }

  void fun_updateCurve();
  void fun_setMirror(char type);

 private:
  void addControl(Vec2 at);
  bool onFrameTouched(const TouchEvent& touch);
  bool onKeyEvent(const KeyEvent& key);
  void onFrame();
  void lineUp();
  void save();
  void showOverlay();
  void setZoom(double zoom);

  Group inner_, dots_, overlay_;
  std::vector<Group> controls_;
  std::vector<Vec2> samples_;  // From control point 1.
  std::vector<Vec2> picked_;
  std::vector<Vec2> mirror_;  // From control point 1.
  double zoom_ = 1.2, step_ = 0.001, spacing_ = 1;
  char mirrorType_ = '0';
  KeyEvent latest_;
  bool isMHeld_ = false;
  bool tapWindow_ = false;
  Vec2 grab_;
  std::string lastStroke_;
};

// Starts the tool on the stage, over every screen, for the rest of the run.
Ref<OperatingBezierCurve> operating_bezier_curve(Group extra = {});

}  // namespace qox
