#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/qox.hpp"

namespace qox {

struct FingerGuideOptions {
  std::optional<double> x;  // The screen's centre without them.
  std::optional<double> y;
  std::string imgPathName = std::string(qoxImgPath) + "finger_2.png";
  double imgRotation = 0;
  Color fingerColor = _W_;
  double fingerAlpha = 0.9;
  Color arrowColor = _DARKGREY_;
  double arrowAlpha = 0.6;
};

struct ContinuousPressOptions {
  Millis time = 2000ms;
  std::optional<double> x;
  std::optional<double> y;
  Callback onComplete;  // After each press.
};

// A pointing finger with a press mark that shows a child a gesture: press here, follow this way, let go there. Once
// removed, every call does nothing.
class FingerGuide : public Widget {
 public:
  explicit FingerGuide(const FingerGuideOptions& options);

  void fun_began(Vec2 at, Callback callback = {});
  void fun_moved(Vec2 at);  // Turns the pointer toward the way taken, at most every 200 ms.
  void fun_ended(Vec2 at, Callback callback = {});
  void fun_continuousBegan(const ContinuousPressOptions& options = {});  // A press at one place, again and again.
  void fun_removeSelf();

  Shape triangle() const { return triangle_; }
  Shape circle() const { return circle_; }

 private:
  friend void sia_playFingerGuide(const Ref<FingerGuide>& guide, const std::vector<Vec2>& points);

  void moveTo(Vec2 at) const;
  void park() const;

  Shape triangle_;
  Shape circle_;
  Shape img_;
  Vec2 size_;
  bool isMoved_ = false;
  Timer tH_isMoved_;
  std::optional<Vec2> previousMove_;
  Timer tH_continuousBegan_;
};

Ref<FingerGuide> sia_fingerGuide(const FingerGuideOptions& options = {});

// Shows one stroke: a press at the first point, the way through them all in 1.5 s, a release at the last. A new
// demonstration stops the one before. One point is a press and a release there.
void sia_playFingerGuide(const Ref<FingerGuide>& guide, const std::vector<Vec2>& points);

}  // namespace qox
