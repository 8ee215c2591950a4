// Building a tracing board: layers, points, stamps, arrows, markers, background and letter pictures.
#include <cmath>

#include "qox/extensions/table.hpp"
#include "qox/globals/fun/fills.hpp"
#include "qox/globals/fun_simple_tool/border_frame.hpp"
#include "qox/makeWritingWords/makeTraceWords/trace_alphabet_board.hpp"
#include "qox/makeWritingWords/makeTraceWords/trace_defaults.hpp"

namespace qox {
namespace {

// Display degrees from one point to another, plus 90: a picture that points up at rotation 0 points along the way.
double heading(Vec2 from, Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x) * 180 / M_PI + 90; }

std::string pick(const std::string& given, const std::vector<std::string>& defaults) {
  if (!given.empty()) return given;
  const std::string* drawn = table::getRandom(defaults);
  return drawn ? *drawn : std::string();
}

}  // namespace

TraceAlphabetBoard::TraceAlphabetBoard(TraceAlphabetOptions options)
    : options_(std::move(options)), class_(classify(options_.word)), canvas_(newGroup(view())) {
  for (int layer = 0; layer < kLayers; ++layer) layers_.push_back(newGroup(canvas_));
  options_.nibPaintImgPathName = pick(options_.nibPaintImgPathName, trace_defaults::nibs());
  options_.paintImgPathName = pick(options_.paintImgPathName, trace_defaults::stamps(options_.word));

  const std::vector<Stroke> strokes = loadStrokes(class_, options_.word, options_.basicDistance);
  totalPaintDraw = static_cast<int>(strokes.size());
  for (const Stroke& stroke : strokes)
    for (const Vec2 point : stroke)
      newCircle(layers_[kDots], options_.basicWhitePaintSize).at(point).tinted(options_.basicWhitePaintColor);
  // Above the layers; it only flies about, so it does not count in the board's box.
  fingerGuide_ = canvas_.insert(sia_fingerGuide({.x = 0, .y = 0, .fingerColor = _C_})).floating().hidden();
  strokes_.reserve(strokes.size());
  for (std::size_t s = 0; s < strokes.size(); ++s) buildStroke(static_cast<int>(s) + 1, strokes[s]);

  if (!strokes_.empty()) {
    strokes_.front().isCanDraw = true;
    strokes_.front().view.show();
    markers_.front().view.show();
    strokes_.front().arrows.setVisible(options_.isArrowPermanentShow);
  }
  buildBackground();
  buildForeground();
  // The layers keep the stroke coordinates; only the whole is placed on the board's origin.
  view().setAnchorChildren(true);
  open();
}

void TraceAlphabetBoard::buildStroke(int number, const Stroke& points) {
  TraceStroke& stroke = strokes_.emplace_back(
      TraceStroke{.view = newGroup(layers_[kStrokes]).hidden(), .arrows = newGroup(layers_[kArrows]).hidden()});
  const int last = static_cast<int>(points.size());
  Vec2 lastStamp = points.front();
  for (int index = 1; index <= last; ++index) {
    const Vec2 at = points[index - 1];
    const bool isEnd = index == 1 || index == last;
    const Vec2 from = index == 1 ? at : index == last ? points[index - 2] : lastStamp;
    const Vec2 to = index == 1 ? points[1] : at;
    TracePoint point{.view = newGroup(stroke.view).at(at).rotated(heading(from, to)), .index = index};
    stroke.view.insertAt(0, point.view);  // Below the earlier points: where circles overlap, the earliest wins.
    // Wholly clear but touchable: dozens of overlapping circles at a faint alpha would add up to a visible band.
    point.c_ = newCircle(point.view, options_.inductionPaintSize).tinted(_S_).faded(0);
    point.c_.setHitTestable(true);
    point.view.onTouch([this, number, index](const TouchEvent& touch) { return onPointTouched(number, index, touch); });

    const bool isStamp = isEnd || (at - lastStamp).length() >= options_.paintImgDistance;
    if (isEnd) buildMarker(at);
    if (isStamp) {
      // Once revealed, the stamp is part of its point's touch area: a finger on the picture is on the stroke.
      point.c_img_ = newCircle(point.view, options_.paintImgSize).rotated(180).hidden();
      f_fillShapeImg(point.c_img_, options_.paintImgPathName);
      stroke.t_paintImgIndex.push_back(index);
      stroke.t_point_distance.push_back(at);
      lastStamp = at;
    }
    if (isStamp && !isEnd && !options_.arroawTableColor.empty()) {
      const std::size_t colour = stroke.arrows.numChildren() % options_.arroawTableColor.size();
      const Group arrow = newGroup(stroke.arrows).at(at).rotated(point.view.rotation());
      newImage(arrow, options_.arrowImgPathName).scaled(options_.arrowScale).tinted(options_.arroawTableColor[colour]);
    }
    stroke.t_.push_back(point);
  }
}

void TraceAlphabetBoard::buildMarker(Vec2 at) {
  const int number = static_cast<int>(markers_.size()) + 1;
  const Group marker = newGroup(layers_[kMarkers]).at(at).hidden();
  const bool hasPicture = !options_.startEndImgPathName.empty();
  if (hasPicture) f_fillShapeImg(newCircle(marker, options_.startEndSize), options_.startEndImgPathName);
  // A white rim keeps the disc apart from a stamp of the same colour under it.
  newCircle(marker, options_.startEndSize).tinted(_G_).faded(hasPicture ? 0.01 : 0.6).stroked(hasPicture ? 0 : 6, _W_);
  newText(marker, std::to_string(number), {.size = options_.startEndSize}).tinted(_K_).faded(0.01);
  tween::to(marker, {.time = 3333ms, .rotation = 360, .iterations = kForever});
  marker.onTouch([this, number](const TouchEvent& touch) { return onMarkerTouched(number, touch); });
  markers_.push_back({.view = marker, .index = number});
}

void TraceAlphabetBoard::buildBackground() {
  const Bounds content = canvas_.contentBounds();  // The board is still unplaced: stage and stroke units agree.
  const Vec2 middle{(content.xMin + content.xMax) / 2, (content.yMin + content.yMax) / 2};
  const double width = content.width() + 90, height = content.height() + 45;
  bgParts_ = newGroup(layers_[kBackground]).at(middle);
  const Shape rect = newRect(bgParts_, width, height).tinted(options_.bgColor);
  if (!options_.bgImgFillPathName.empty()) {
    rect.setFillColor(_W_);
    f_fillShapeImg(rect, options_.bgImgFillPathName);
  }
  const Ref<BorderFrame> frame =
      bgParts_.insert(fst_border(width, height,
                                 {.borderSize = 45,
                                  .color = options_.borderColor.value_or(_S_),
                                  .t_totemImagePathName = options_.bg_border_t_totemImagePathName}));
  bgParts_.onTouch([this](const TouchEvent& touch) { return onBackgroundTouched(touch); });
  if (class_.isAlphabetOrNumber) bgLetter_ = newImage(layers_[kBackground], class_.letterPicture()).hidden();
}

void TraceAlphabetBoard::buildForeground() {
  if (!class_.isAlphabetOrNumber) return;
  const std::string letter = class_.letterPicture();
  if (options_.fgImgFillPathName.empty()) {
    fgLetter_ = newImage(layers_[kForeground], letter);
  } else if (const std::optional<Vec2> size = imageSize(letter)) {
    fgLetter_ = newRect(layers_[kForeground], size->x, size->y);
    f_fillShpaeImgComposite(fgLetter_, letter, options_.fgImgFillPathName, CompositeMode::Subtract);
  }
  fgLetter_.hide();
}

Ref<TraceAlphabetBoard> makeTraceAlphabet(TraceAlphabetOptions options) {
  return make<TraceAlphabetBoard>(stage(), std::move(options));
}

}  // namespace qox
