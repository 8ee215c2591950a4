/*
 * Builds a small curve editor and turns its control points into stroke data. Changes to the
 * points, the step or the spacing take effect through fun_updateCurve, which rebuilds samples_,
 * picked_ and the dots, then the mirrored copy if one is chosen. samples_ and mirror_ are measured
 * from control point 1 but picked_ is in frame coordinates, so they need converting before they
 * are mixed. onKeyEvent stores the latest key event, and both the touch handler and the frame
 * handler read it. Control points start at three and come and go in pairs, so their count stays
 * odd and at least three.
 */
#include "qox/makeBezierCurve/operating_bezier_curve.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "qox/extensions/io.hpp"
#include "qox/extensions/table.hpp"
#include "qox/globals/fun/number_format.hpp"
#include "qox/globals/fun_simple_tool/time_str.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/makeBezierCurve/bezier.hpp"

namespace qox {
namespace {

constexpr std::string_view kLetterPicture = "az_l_3_10.png";
constexpr Color kCurveColor{1, 0.5, 0, 1};
constexpr Color kMirrorColor{1, 0.5, 1, 1};
constexpr Color kOverlayColor{0, 1, 1, 1};

std::string oneDecimal(double value) { return storedNumber(numberFormat(value).value_or(value)); }

std::string workingLines(const std::vector<Vec2>& points) {
  std::string text;
  for (const Vec2 point : points)
    text += fmt::format("\t{{\"x\" : {},\t\"y\" : {},\t}}, \n", oneDecimal(point.x), oneDecimal(point.y));
  return text;
}

}  // namespace

OperatingBezierCurve::OperatingBezierCurve(Group extra) {
  view().at(1.85 * centerX, 1.85 * centerY);
  // With view() at the screen's centre and zoom 1, this offset lays the frame's origin on the
  // parent's origin. Zooming therefore turns about frame point (centerX, centerY), not about the
  // letter's centre.
  inner_ = newGroup(view()).at(-centerX, -centerY);
  setZoom(1.2);
  const std::string letter = std::string(qoxImgPath) + std::string(kLetterPicture);
  if (imageSize(letter)) {
    newImage(inner_, letter);
    newCircle(inner_, 15).tinted(_G_);
  }
  Shape backdrop = newRect(inner_, 10080, 5040).at(centerX, centerY).tinted(_K_).faded(0.1);
  backdrop.onTouch([this](const TouchEvent& touch) { return onFrameTouched(touch); });
  if (extra) inner_.insert(extra);
  for (const auto& [from, to] : {std::pair<Vec2, Vec2>{{screenLeft, screenTop}, {screenRight, screenTop}},
                                 {{screenLeft, screenBottom}, {screenRight, screenBottom}},
                                 {{screenLeft, screenTop}, {screenLeft, screenBottom}},
                                 {{screenRight, screenTop}, {screenRight, screenBottom}}})
    newLine(inner_, {from, to}).stroked(7, _Y_);
  dots_ = newGroup(inner_);
  overlay_ = newGroup(inner_);
  for (const Vec2 at : {Vec2{0, -320}, Vec2{-120, 0}, Vec2{-240, 320}}) addControl(at);
  // Needs dots_ and at least one control point in place: it clears the former and reads the first
  // and last of the latter unchecked.
  fun_updateCurve();
  engine::onKey(view(), [this](const KeyEvent& key) { return onKeyEvent(key); });
  view().eachFrame([this] { onFrame(); });
}

std::vector<Vec2> OperatingBezierCurve::controlPoints() const {
  std::vector<Vec2> points;
  for (const Group& control : controls_) points.push_back(control.position());
  return points;
}

// The zoom is a divisor: 2 shows the frame at half size, and the limits allow full size down to a
// third.
void OperatingBezierCurve::setZoom(double zoom) {
  zoom_ = std::clamp(zoom, 1.0, 3.0);
  view().setScale(1 / zoom_);
}

void OperatingBezierCurve::addControl(Vec2 at) {
  Group control = newAnchoredGroup(inner_).at(at);
  newCircle(control, 33).tinted(_Y_).faded(0.5);
  // The label is taken before the push, so the first control reads 1. Controls are added and
  // removed only at the end, which keeps the labels equal to their places.
  newText(control, std::to_string(controls_.size() + 1), {.size = 48}).tinted(_K_);
  // A drag moves just the handle; the curve catches up when the touch ends, as one update redraws
  // close to a thousand dots at the default step.
  control.onTouch([this, control](const TouchEvent& touch) {
    if (touch.began()) control.takeFocus(touch.id);
    if (touch.moved()) control.setPosition(toFrame(touch.position));
    if (touch.isOver()) {
      control.releaseFocus();
      fun_updateCurve();
    }
    return kConsume;
  });
  controls_.push_back(control);
}

void OperatingBezierCurve::fun_updateCurve() {
  dots_.removeChildren();
  samples_.clear();
  picked_.clear();
  mirror_.clear();
  const std::vector<Vec2> controls = controlPoints();
  const Vec2 origin = controls.front();
  samples_.push_back({});
  for (int i = 0;; ++i) {
    // Multiplying rather than adding up keeps rounding errors from growing, and the tolerance
    // below keeps a t that lands a hair above 1. A step of 0.01 gives 100 samples, 0.001 gives
    // 991; the two exact end points come on top, so there are at least three samples.
    const double t = 0.01 + i * step_;
    if (t > 1 + 1e-9) break;
    samples_.push_back(bezierPoint(controls, t) - origin);
  }
  samples_.push_back(controls.back() - origin);
  for (const Vec2 sample : samples_) newCircle(dots_, 6).at(sample + origin).tinted(kCurveColor);
  Vec2 reference = samples_.front();
  for (std::size_t i = 1; i < samples_.size(); ++i) {
    // The distance is measured straight from the last picked sample, not along the curve. Control
    // point 1 is the first reference but is not itself picked, and the curve's end is picked only
    // if it lies far enough away.
    if ((samples_[i] - reference).length() < spacing_) continue;
    picked_.push_back(samples_[i] + origin);
    reference = samples_[i];
  }
  for (std::size_t i = 0; i < picked_.size(); ++i) {
    // Across the curve: from the point to its neighbour, turned a quarter. A lone point lies across the chord.
    const Vec2 toward = i > 0                    ? picked_[i - 1] - picked_[i]
                        : i + 1 < picked_.size() ? picked_[i + 1] - picked_[i]
                                                 : controls.back() - origin;
    // The bar is long in x at rotation 0, so a neighbour straight to the right (0 degrees) gives
    // 90 and an upright bar.
    const double degrees = std::atan2(toward.y, toward.x) * 180 / std::numbers::pi + 90;
    newRect(dots_, 90, 6).at(picked_[i]).rotated(degrees).tinted(_B_).faded(0.3);
  }
  if (mirrorType_ != '0') fun_setMirror(mirrorType_);
}

// Type 1 turns the curve half round about the middle between its ends. Types 2, 3 and 4 reflect it
// at the last point: vertically, both ways, or horizontally; 5 keeps it in place. With the last
// point at (0, 0), a sample at (-30, 10) goes to (30, 10) under type 4. The type is remembered so
// that fun_updateCurve can redo the copy.
void OperatingBezierCurve::fun_setMirror(char type) {
  mirror_.clear();
  mirrorType_ = type;
  if (type == '0' || samples_.size() < 3) return;
  const Vec2 first = controls_.front().position(), last = controls_.back().position();
  std::vector<Vec2> inner(samples_.begin() + 1, samples_.end() - 1);
  // Reversed, these copies begin next to the last control point and so carry on from where the
  // curve ends. Type 1 already begins there, as it swaps the two ends.
  if (type != '1') std::ranges::reverse(inner);
  for (const Vec2 sample : inner) {
    const Vec2 p = sample + first;
    const Vec2 m = type == '1'   ? first + last - p
                   : type == '2' ? Vec2{p.x, 2 * last.y - p.y}
                   : type == '3' ? last * 2 - p
                   : type == '4' ? Vec2{2 * last.x - p.x, p.y}
                                 : p;
    newCircle(dots_, 6).at(m).tinted(kMirrorColor);
    mirror_.push_back(m - first);
  }
}

bool OperatingBezierCurve::onFrameTouched(const TouchEvent& touch) {
  if (touch.began()) {
    // Keeping the offset between view and finger lets the frame follow the drag without jumping to
    // the touch.
    grab_ = view().position() - touch.position;
    view().takeFocus(touch.id);
    // A first press opens a 300 ms window; a second press within it counts as a double tap and
    // closes it.
    if (!tapWindow_) {
      tapWindow_ = true;
      view().after(300ms, [this] { tapWindow_ = false; });
    } else {
      tapWindow_ = false;
      if (latest_.isCtrlDown) {
        // With three controls left nothing is removed, so the pair taken here leaves three or
        // more.
        if (controls_.size() >= 5)
          for (int i = 0; i < 2; ++i) controls_.back().remove(), controls_.pop_back();
      } else {
        const Vec2 at = toFrame(touch.position);
        addControl(at);
        addControl(at);
      }
      fun_updateCurve();
    }
  } else if (touch.moved()) {
    view().setPosition(touch.position + grab_);
  } else {
    view().releaseFocus();
  }
  return latest_.isAltDown ? kPassOn : kConsume;
}

bool OperatingBezierCurve::onKeyEvent(const KeyEvent& key) {
  // Stored before anything else, for onFrame's held keys and for the ctrl and alt state that
  // touches look at.
  latest_ = key;
  const bool down = key.phase == KeyPhase::Down;
  const std::string& name = key.keyName;
  if (name == "m") isMHeld_ = down;
  if (down && isMHeld_ && name.size() == 1 && name[0] >= '0' && name[0] <= '5') fun_setMirror(name[0]);
  if (down && name == "l") lineUp();
  if (name == "n") down ? showOverlay() : overlay_.removeChildren();
  if (!down && name == "q") view().setPosition(centerX, centerY), setZoom(2);
  if (!down && name == "o") view().setPosition(centerX, centerY), setZoom(1);
  if (!down && name == "enter") save();
  return kConsume;
}

// The keys that act on every frame while their press is the latest key event.
void OperatingBezierCurve::onFrame() {
  if (latest_.phase != KeyPhase::Down) return;
  const std::string& name = latest_.keyName;
  const bool fine = latest_.isCtrlDown;
  if (name == "w") return setZoom(zoom_ - 0.05);
  if (name == "s") return setZoom(zoom_ + 0.05);
  if (name == "e")
    step_ = 0.01;
  else if (name == "a")
    step_ = std::max(0.001, step_ - (fine ? 0.01 : 0.001));
  else if (name == "d")
    step_ = std::min(1.0, step_ + (fine ? 0.01 : 0.001));
  else if (name == "x")
    spacing_ = 30;
  else if (name == "z")
    spacing_ = std::max(1.0, spacing_ - (fine ? 1 : 10));
  else if (name == "c")
    spacing_ = std::min(1000.0, spacing_ + (fine ? 1 : 10));
  else
    return;
  fun_updateCurve();
}

// Moves every second control halfway between its neighbours: of five, the second and fourth move
// and the others stay. The odd count gives each moved one a neighbour on both sides.
void OperatingBezierCurve::lineUp() {
  for (std::size_t i = 1; i + 1 < controls_.size(); i += 2) {
    controls_[i].setPosition((controls_[i - 1].position() + controls_[i + 1].position()) * 0.5);
    fun_updateCurve();
  }
}

void OperatingBezierCurve::save() {
  std::string text = "[\n" + workingLines(samples_);
  if (!mirror_.empty()) text += "\n\n" + workingLines(mirror_);
  // A failed working file is reported but does not stop the stroke file from being tried.
  if (!writeFile(text + "]\n", kWorkingFile)) print("File error: cannot write {}", kWorkingFile);
  // A stroke needs a start and an end before a tracing board can use it.
  if (picked_.size() < 2) {
    print("No stroke saved: {} point(s) at this spacing, and a stroke needs two.", picked_.size());
    return;
  }
  std::vector<table::Point> points;
  for (Vec2& point : picked_) {
    // Rounds picked_ itself, so equalSpacingPoints gives the saved values until the next update.
    point = {numberFormat(point.x).value_or(point.x), numberFormat(point.y).value_or(point.y)};
    points.push_back({point.x, point.y});
  }
  const std::string name = "bezierCurveEP_" + fst_getTimeStr() + ".json";
  if (table::saveXY2Json(points, name))
    lastStroke_ = name;
  else
    print("File error: cannot write {}; the curve is kept, save again.", name);
}

void OperatingBezierCurve::showOverlay() {
  const ReadResult file = readFile(kWorkingFile);
  std::string error = file.ok() ? "" : "the file cannot be read";
  const std::optional<Json> points = file.ok() ? parseJson(file.bytes, &error) : std::nullopt;
  if (!points || !points->is_array()) {
    print("Decode failed at {}: {}", kWorkingFile, error.empty() ? "not a list of points" : error);
    return;
  }
  // The working file is relative to control point 1, so the overlay starts at that point's present
  // place: a saved (10, 20) with the point at (0, -320) shows at (10, -300).
  const Vec2 origin = controls_.front().position();
  for (const Json& point : *points) {
    const auto x = jsonField<double>(point, "x"), y = jsonField<double>(point, "y");
    if (x && y) newCircle(overlay_, 6).at(origin + Vec2{*x, *y}).tinted(kOverlayColor);
  }
}

Ref<OperatingBezierCurve> operating_bezier_curve(Group extra) { return make<OperatingBezierCurve>(stage(), extra); }

}  // namespace qox
