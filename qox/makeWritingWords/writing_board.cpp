/*
 * Builds a board of touchable circles from a character's stroke files and judges a finger's path
 * over them. The constructor loads strokes and marker list, then stacks pictures, circles, markers
 * and frame. A press on a start marker opens its stroke, moves over the circles fill it and update
 * its percent, and the end marker accepts it or has it cleared. A clear runs on a timer and holds
 * off touches through a switch that the boards share by way of the stage. The marker editor lays
 * hand-placed markers over a board and saves their places.
 */
#include "qox/makeWritingWords/writing_board.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "qox/extensions/table.hpp"
#include "qox/globals/fun/vectors.hpp"
#include "qox/globals/fun_simple_tool/border_frame.hpp"
#include "qox/globals/fun_simple_tool/time_str.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

namespace qox {
namespace {

constexpr double kKeepDistance = 12;  // Between kept points of a stroke.
constexpr double kPointRadius = 30;
constexpr double kDotRadius = 6;
constexpr double kMarkerRadius = 60;
constexpr int kPressFill = 9;     // Points a counted press fills at once.
constexpr double kMostJump = 15;  // Percent between two counts before the stroke counts as skipped.
constexpr double kBorderSize = 45;

// What every board shares: touches are off while any of them clears a stroke.
struct WritingSwitches {
  bool isTouchOn = true;
};

// Made at the first call and kept in the stage's extra slot. A running clear holds its own share,
// so its destructor still has switches to write to if the slot lets go first.
std::shared_ptr<WritingSwitches>& sharedSwitches() {
  std::shared_ptr<WritingSwitches>& shared = stage().extra<std::shared_ptr<WritingSwitches>>();
  if (!shared) shared = std::make_shared<WritingSwitches>();
  return shared;
}

WritingSwitches& switches() { return *sharedSwitches(); }

// Held by a running clear: however the clear ends, by reaching its first point or with its board, the touches come
// back on.
struct ClearUnderWay {
  std::shared_ptr<WritingSwitches> switches;
  explicit ClearUnderWay(std::shared_ptr<WritingSwitches> on) : switches(std::move(on)) { switches->isTouchOn = false; }
  // A copy would turn the touches on when it died, perhaps with the clear still running.
  ClearUnderWay(const ClearUnderWay&) = delete;
  ClearUnderWay& operator=(const ClearUnderWay&) = delete;
  ~ClearUnderWay() { switches->isTouchOn = true; }
};

// The first point, then each one at least the distance from the last one taken. Unlike the tracing board's thinning
// the end is kept only when it passes the same test.
Stroke thinForWriting(const Stroke& points) {
  Stroke kept;
  for (const Vec2 point : points) {
    // Measured from the last kept point, not the last one read: points on a line at 0, 5, 11, 13
    // and 20 keep 0 and 13.
    if (kept.empty() || f_twoPointLength(kept.back(), point) >= kKeepDistance) kept.push_back(point);
  }
  return kept;
}

// Matches on the first byte of the word. A file that does not load, is no array or has no usable
// point is left out, so the strokes after it move down a number, and a marker list made for the
// full set is then refused by the constructor.
std::vector<Stroke> loadWritingStrokes(const CharacterClass& kind, std::string_view word) {
  std::vector<Stroke> strokes;
  const table::JsonFile index = table::load(kind.folder + "/" + kind.indexFile, Folder::Resources);
  if (!index.ok()) return strokes;
  for (const std::string& name : findStrokeNames(index.value, word.substr(0, 1))) {
    const table::JsonFile file = table::load(kind.folder + "/" + name, Folder::Resources);
    if (!file.ok() || !file.value.is_array()) continue;
    Stroke points;
    for (const Json& point : file.value) {
      const auto x = jsonField<double>(point, "x"), y = jsonField<double>(point, "y");
      if (x && y) points.push_back({*x, *y});
    }
    // No empty stroke may get through, because `fun_fillRation` divides by the number of points.
    if (!points.empty()) strokes.push_back(thinForWriting(points));
  }
  return strokes;
}

std::string pictureOf(const CharacterClass& kind, bool filled) {
  const std::string& prefix = filled ? kind.prefix_entity : kind.prefix_empty;
  return std::string(qoxImgPath) + prefix + std::to_string(kind.wordIndex) + ".png";
}

}  // namespace

bool writingTouchOn() { return switches().isTouchOn; }

// Longer strokes must be filled more fully: 30 points need 60 percent, which is 18 of them, while
// 31 points need 70 percent, which is 22.
double writingThreshold(int pointCount) {
  if (pointCount <= 30) return 60;
  if (pointCount <= 60) return 70;
  if (pointCount <= 80) return 80;
  return 90;
}

WritingBoard::WritingBoard(WritingWordOptions options) : word_(options.word.empty() ? "A" : options.word) {
  class_ = classify(word_.substr(0, 1));
  // Stroke and marker coordinates are measured from this centre; `MarkerEditor` subtracts the same
  // centre when a marker is dragged.
  view().setPosition(centerX, centerY);
  // A character of no class has no pictures and no strokes: only its bare board and frame show.
  const std::optional<Vec2> outlineSize =
      class_.isAlphabetOrNumber ? imageSize(pictureOf(class_, false)) : std::nullopt;
  const Vec2 size = outlineSize.value_or(Vec2{400, 500});

  // The bare board takes what the points pass on.
  surface_ = newRect(view(), size.x, size.y).faded(0.01);
  // The circles pass their touches on, so a finger lifted over one ends here, and a stroke not yet
  // accepted is cleared.
  surface_.onTouch([this](const TouchEvent& touch) {
    if (touch.ended() && writingTouchOn()) clearTest();
    return kConsume;
  });
  if (class_.isAlphabetOrNumber && imageSize(pictureOf(class_, true))) newImage(view(), pictureOf(class_, true));
  buildPaths(class_.isAlphabetOrNumber ? loadWritingStrokes(class_, word_) : std::vector<Stroke>{});
  if (outlineSize) outline_ = newImage(view(), pictureOf(class_, false));
  if (outline_) outline_.tinted(_S_).faded(0.3);

  // The list is flat: the start and end of stroke 1, then the start and end of stroke 2, and so
  // on.
  const table::JsonFile startEnd =
      table::load(class_.folder + "/_startEnd_" + word_.substr(0, 1) + ".json", Folder::Resources);
  // Markers only where there are two a stroke: any other list would leave strokes that can never end.
  if (startEnd.ok() && startEnd.value.is_array() && startEnd.value.size() == 2 * paths_.size() && !paths_.empty())
    buildMarkers(startEnd.value);

  Ref<BorderFrame> frame = view().insert(fst_border(size.x, size.y, {.borderSize = kBorderSize}));
  frame.onTouch([this](const TouchEvent& touch) {
    if (touch.moved()) clearTest();  // Sliding off the letter drops the stroke.
    return kConsume;
  });
}

void WritingBoard::buildPaths(const std::vector<Stroke>& strokes) {
  paths_.resize(strokes.size());
  // Built from the last stroke to the first, so that where strokes cross, the circles of the
  // earlier one lie on top.
  for (int stroke = static_cast<int>(strokes.size()); stroke >= 1; --stroke) {
    WritingFillPath& path = paths_[stroke - 1];
    path.view = newGroup(view());
    int index = 0;
    for (const Vec2 point : strokes[stroke - 1]) {
      ++index;
      Shape circle = newCircle(path.view, kPointRadius).at(point);
      // The callback takes numbers and not a reference to the point, since `t_` is still growing
      // and may move its elements.
      circle.onTouch([this, stroke, index](const TouchEvent& touch) { return onPointTouched(stroke, index, touch); });
      path.t_.push_back({.circle = circle, .index = index});
    }
  }
  // The dots need a pass of their own: drawn in the first one, they would be covered by the
  // circles of the strokes built after them.
  for (int stroke = static_cast<int>(strokes.size()); stroke >= 1; --stroke) {
    for (const Vec2 point : strokes[stroke - 1]) newCircle(view(), kDotRadius).at(point).tinted(_R_);
  }
}

void WritingBoard::buildMarkers(const Json& list) {
  int index = 0;
  for (const Json& entry : list) {
    ++index;
    // An entry without a usable x or y gets 0 and is not dropped, because dropping it would
    // renumber the later markers and turn ends into starts.
    const Vec2 at{jsonField<double>(entry, "x").value_or(0), jsonField<double>(entry, "y").value_or(0)};
    WritingMarker marker{.view = newGroup(view()).at(at).hidden(), .index = index};
    newCircle(marker.view, kMarkerRadius).tinted(_G_).faded(0.1);
    newText(marker.view, std::to_string(index), {.size = 60}).tinted(_K_).faded(0.1);
    marker.c_fb = newCircle(marker.view, kMarkerRadius).tinted(_K_).faded(0);
    marker.view.onTouch([this, index](const TouchEvent& touch) { return onMarkerTouched(index, touch); });
    markers_.push_back(marker);
  }
  for (std::size_t i = 0; i < 2 && i < markers_.size(); ++i) markers_[i].view.show();
}

bool WritingBoard::isComplete() const {
  // `none_of` is also true of an empty list, so a board without markers has to be ruled out first.
  return !markers_.empty() && std::ranges::none_of(markers_, [](const WritingMarker& m) { return m.view.isVisible(); });
}

bool WritingBoard::onPointTouched(int stroke, int index, const TouchEvent& touch) {
  WritingFillPath& path = paths_[stroke - 1];
  WritingPoint& point = path.t_[index - 1];
  if (!touch.moved() || !writingTouchOn() || !path.isCanFill || point.isFilled) return kPassOn;
  // Raised before the skip test, since a clear walks back from this index and must include the
  // point just coloured.
  path.currentFillIndex = std::max(path.currentFillIndex, index);
  point.circle.setFillColor(_B_);
  point.isFilled = true;
  // Counts before `fill` closes the gap behind the finger, so a skip shows one point late. In a
  // stroke of 40 filled up to point 10 (25 percent), a jump to point 20 counts 11 points, 27.5
  // percent. Point 21 then counts 21 points, 52.5 percent, and that rise of 25 clears the stroke.
  fun_fillRation(stroke);
  if (path.filledRation - path.preFilledRation >= kMostJump) {
    fun_clearFill(stroke);  // The finger skipped part of the stroke.
    return kPassOn;
  }
  fill(path, index);  // Counted at the next newly filled point.
  return kPassOn;
}

// Fills from the first point and stops at the stroke's end, so points the finger passed between
// are filled too, and a press on a stroke of five points fills five.
void WritingBoard::fill(WritingFillPath& path, int index) {
  for (int i = 0; i < index && i < static_cast<int>(path.t_.size()); ++i) {
    path.t_[i].circle.setFillColor(_B_);
    path.t_[i].isFilled = true;
  }
}

bool WritingBoard::onMarkerTouched(int marker, const TouchEvent& touch) {
  if (!writingTouchOn()) return kPassOn;
  const bool isStart = marker % 2 == 1;
  if (isStart && touch.began()) startStroke(marker);
  // Lifting the finger on the start marker leaves only the fill of the press, which is taken back.
  if (isStart && touch.ended()) fun_clearFill(currentStroke_);
  if (!isStart && (touch.moved() || touch.ended())) endStroke(marker);
  return kConsume;
}

void WritingBoard::startStroke(int marker) {
  currentStroke_ = (marker + 1) / 2;
  // Strokes are written in order: marker 3 counts only once markers 1 and 2 are accepted. For
  // marker 1 the range is empty, so it passes.
  const bool counts =
      std::all_of(markers_.begin(), markers_.begin() + (marker - 1), [](const WritingMarker& m) { return m.isOk; });
  if (!counts) return;
  WritingFillPath& path = paths_[currentStroke_ - 1];
  path.isCanFill = true;
  markers_[marker - 1].isOk = true;
  fill(path, kPressFill);
  path.currentFillIndex = kPressFill;
  // Both percents start level, so the press is no jump in itself: nine of 40 points give 22.5 for
  // each.
  path.preFilledRation = kPressFill * 100.0 / static_cast<double>(path.t_.size());
  fun_fillRation(currentStroke_);
}

void WritingBoard::endStroke(int marker) {
  WritingFillPath& path = paths_[currentStroke_ - 1];
  const double threshold = writingThreshold(static_cast<int>(path.t_.size()));
  // This is the percent last counted, so a final leap to the end of the stroke is not in it yet
  // and cannot lift it over the threshold.
  if (path.filledRation < threshold) return fun_clearFill(currentStroke_);
  // The start marker of this same pair must have counted. After stroke 1 is accepted it stays
  // current until marker 3 is pressed, so a finger sliding onto marker 4 passes the threshold with
  // stroke 1's percent and is stopped here.
  if (!markers_[marker - 2].isOk) return;
  markers_[marker - 1].isOk = true;
  fun_allFill(currentStroke_);
  markers_[2 * currentStroke_ - 2].view.hide();
  markers_[2 * currentStroke_ - 1].view.hide();
  // After stroke 1 this shows the entries at 2 and 3, which are markers 3 and 4. After the last
  // stroke there are none left to show, and `isComplete` turns true.
  for (int next = 2 * currentStroke_; next < 2 * currentStroke_ + 2 && next < static_cast<int>(markers_.size()); ++next)
    markers_[next].view.show();
  print("isComplete {}", isComplete());
}

void WritingBoard::clearTest() {
  if (markers_.empty() || currentStroke_ > static_cast<int>(paths_.size())) return;
  // The end marker's `isOk` is set only on acceptance, so an accepted stroke is left alone.
  if (!markers_[2 * currentStroke_ - 1].isOk) fun_clearFill(currentStroke_);
}

void WritingBoard::fun_fillRation(int stroke) {
  WritingFillPath& path = paths_[stroke - 1];
  // Keeps the percent of the count before, for `onPointTouched` to compare with the new one.
  if (path.filledRation > path.preFilledRation) path.preFilledRation = path.filledRation;
  const auto filled = std::ranges::count_if(path.t_, &WritingPoint::isFilled);
  path.filledRation = static_cast<double>(filled) * 100 / static_cast<double>(path.t_.size());
}

void WritingBoard::fun_allFill(int stroke) {
  WritingFillPath& path = paths_[stroke - 1];
  fill(path, static_cast<int>(path.t_.size()));
  // From here on `fun_clearFill` leaves the stroke as it is.
  path.isAllFilled = true;
}

void WritingBoard::fun_clearFill(int stroke) {
  WritingFillPath& path = paths_[stroke - 1];
  // Filling starts at the first point, so if that one is empty there is nothing to clear. The
  // switch test keeps a second clear from starting over a running one.
  if (path.isAllFilled || !writingTouchOn() || path.t_.empty() || !path.t_.front().isFilled) return;
  auto underWay = std::make_shared<ClearUnderWay>(sharedSwitches());
  fun_show_canNotTouch_g_startEnd();
  path.filledRation = path.preFilledRation = 0;
  // A press sets the index to 9 even on a shorter stroke, hence the limit.
  auto next = std::make_shared<int>(std::min(path.currentFillIndex, static_cast<int>(path.t_.size())));
  // Empties one point a tick from the highest back, so a clear from point 20 takes 20 ticks.
  // `underWay` is captured only so that the guard lives as long as the callback.
  clearing_ = every(1ms, [this, stroke, next, underWay] {
    WritingFillPath& clearing = paths_[stroke - 1];
    if (*next >= 1) {
      clearing.t_[*next - 1].circle.setFillColor(_W_);
      clearing.t_[*next - 1].isFilled = false;
    }
    if (--*next >= 1) return;
    // The stroke takes no more points until its start marker is pressed again.
    clearing.isCanFill = false;
    clearing_.cancel();
    clearing_ = {};
    switches().isTouchOn = true;  // Already, should the cancel have freed this callback.
    fun_show_canTouch_g_startEnd();
  });
}

void WritingBoard::setMarkerFeedback(double alpha) {
  for (int marker = 2 * currentStroke_ - 1; marker <= 2 * currentStroke_; ++marker) {
    // The public methods that lead here may be called on a board without markers.
    if (marker <= static_cast<int>(markers_.size())) markers_[marker - 1].c_fb.setAlpha(alpha);
  }
}

void WritingBoard::fun_show_canNotTouch_g_startEnd() { setMarkerFeedback(0.6); }
void WritingBoard::fun_show_canTouch_g_startEnd() { setMarkerFeedback(0); }

Ref<WritingBoard> makeWritingWord(WritingWordOptions options) {
  return make<WritingBoard>(stage(), std::move(options));
}

// The editor.

MarkerEditor::MarkerEditor(const WritingBoard& board) : board_(board.view()), word_(board.word()) {
  const Shape surface = board.surface();
  const Shape catcher = newRect(view(), surface.width(), surface.height()).faded(0.01);
  catcher.onTouch([this](const TouchEvent& touch) {
    if (!touch.began()) return kConsume;
    // A set timer means that a first tap is waiting. The second tap empties the handle as well as
    // cancelling it, so a third one starts a new pair.
    if (!tH_click) {
      tH_click = after(kDoubleTap, [this] { tH_click = {}; });
    } else {
      tH_click.cancel();
      tH_click = {};
      addMarker();
    }
    return kConsume;
  });
  onKey(view(), [this](const KeyEvent& key) {
    print("Key '{}' was pressed {}", key.keyName, key.phase == KeyPhase::Down ? "down" : "up");
    if (key.keyName == "enter") fun_save();
    return onAndroid && key.keyName == "back";
  });
}

void MarkerEditor::addMarker() {
  std::vector<Color> colours;
  colours.reserve(rainbowColorsGroup.size() + neutralColorsGroup().size());
  for (const Color* colour : rainbowColorsGroup) colours.push_back(*colour);
  for (const Color* colour : neutralColorsGroup()) colours.push_back(*colour);
  if (markers_.size() >= colours.size()) return;  // One colour a marker, so no more than there are colours.
  const Color colour = colours[markers_.size()];
  const Group marker = newGroup(view());
  newCircle(marker, 30).tinted(colour);
  newRect(marker, 60, 60).stroked(6, colour).setFillColor(colour.withAlpha(0));
  for (int turn = 0; turn < 360; turn += 45) newRect(marker, 3, 120).anchored(0.5, 1).rotated(turn).tinted(colour);
  marker.onTouch([marker](const TouchEvent& touch) {
    // Turns a stage position into one measured from the board's centre, as `buildMarkers` reads
    // it.
    if (touch.moved()) marker.setPosition(touch.position - Vec2{centerX, centerY});
    return kConsume;
  });
  markers_.push_back(marker);
}

std::optional<std::string> MarkerEditor::fun_save() const {
  Json places = Json::array();
  for (const Group& marker : markers_)
    places.push_back({{"x", std::lround(marker.x())}, {"y", std::lround(marker.y())}});
  // The time in the name keeps earlier saves apart, but the board loads a name without it from the
  // resources, so a saved file is not picked up as it stands.
  const std::string name = "_startEnd_" + word_ + "_" + fst_getTimeStr() + ".json";
  if (!table::save(places, name)) {
    print("Marker editor: cannot write \"{}\".", name);
    return std::nullopt;
  }
  return name;
}

Ref<MarkerEditor> startMarkerEditor(const Ref<WritingBoard>& board) {
  Ref<MarkerEditor> editor = make<MarkerEditor>(stage(), *board);
  board.insertAt(1, editor);  // Over the bare surface, under the points and markers.
  return editor;
}

}  // namespace qox
