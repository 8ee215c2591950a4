/*
 * Builds one overlay of reference lines and remembers it in a global, which later calls return at
 * once. Each line goes through line(), which passes the first of its two points to label() unless
 * told not to. The order of the two points therefore decides where a coordinate may appear. Labels
 * stay where they are added while lines go to the bottom, so no line covers a label.
 */
#include "qox/interfaces/screenReferenceLine.hpp"

#include <string>

#include "qox/extensions/io.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

namespace qox {
namespace {

constexpr double kLabelSize = 27;
// An estimate of 8.91 per character; a label of four characters is shifted by 35.64.
constexpr double kCharWidth = 0.33 * kLabelSize;
constexpr double kHalfLabel = 13.5;

// A label at the line's first end: its y where that end has x 0, its x where it has y 0 (which wins), else none.
void label(Group overlay, Vec2 from) {
  std::string text;
  if (from.y == 0)
    text = storedNumber(from.x);
  else if (from.x == 0)
    text = storedNumber(from.y);
  // A line that starts on neither axis gets no label, such as a screen edge whose first end has no
  // zero coordinate.
  if (text.empty()) return;
  const double shift = kCharWidth * static_cast<double>(text.size());
  Vec2 at = from;
  // The origin takes its text from x but is placed as a y label, because x is 0 there.
  if (from.y == 0 && from.x != 0) {  // An x label.
    // Moves the label towards the centre, so that it does not hang out past the line's end.
    at.x += from.x < centerX ? shift : from.x > centerX ? -shift : 0;
    const bool outer = isPortrait ? (from.x < 0 || from.x > 640) : (from.x <= -212 || from.x >= 1173);
    // Three depths keep the labels of neighbouring edges apart: in landscape -89 sits 13.5 down,
    // -212 sits 44.55 down and -267 sits 89.1 down.
    at.y += from.x <= -266 || from.x >= 1226 ? 6.6 * kHalfLabel : outer ? 3.3 * kHalfLabel : kHalfLabel;
  } else {  // A y label.
    at.x += shift + (isPortrait && (from.y <= -212 || from.y >= 1173) ? 30 : 0);
    at.y += from.y < centerY ? kHalfLabel : from.y > centerY ? -kHalfLabel : 0;
  }
  Group holder = newGroup(overlay);
  Text words = newText(holder, text, {.size = kLabelSize}).tinted(_RED_).faded(0.6);
  // The plate is made after the words because it takes its size from them, then goes beneath them.
  newRect(holder, words.width() + 9, words.height()).tinted(_W_).faded(0.5).toBack();
  holder.setPosition(at);
}

// Each line goes to the very bottom, so one drawn later lies under the earlier ones.
void line(Group overlay, Vec2 from, Vec2 to, const Color& color, double width, bool labelled = true) {
  newLine(overlay, {from, to}).stroked(width, color).faded(0.6).toBack();
  if (labelled) label(overlay, from);
}

}  // namespace

Group newScreenReferenceLine(const ScreenReferenceLineOptions& options) {
  if (g_layer_newScreenReferenceLine) return g_layer_newScreenReferenceLine;
  Group overlay = newGroup(stage());
  if (onSimulator && options.isShapeScreen)
    newRect(overlay, actualW, actualH).at(centerX, centerY).tinted(_K_).faded(options.shapeScreenAlpha);

  line(overlay, {screenLeft, screenTop}, {screenRight, screenTop}, _G_, 6);
  line(overlay, {screenLeft, screenBottom}, {screenRight, screenBottom}, _G_, 6);
  line(overlay, {screenLeft, screenTop}, {screenLeft, screenBottom}, _G_, 6);
  line(overlay, {screenRight, screenTop}, {screenRight, screenBottom}, _G_, 6);

  // The edges that screens of other shapes show around the letterboxed content.
  for (const double edge : {-89.0, 1049.0, -212.0, 1173.0, -267.0, 1227.0, -301.0, 1261.0}) {
    // The edges lie along the long side, so they are horizontal lines in portrait and vertical
    // ones in landscape.
    if (isPortrait)
      line(overlay, {screenLeft, edge}, {screenRight, edge}, _R_, 6);
    else
      line(overlay, {edge, screenTop}, {edge, screenBottom}, _R_, 6);
  }
  for (const double edge : {-40.0, 680.0}) {
    if (isPortrait)
      line(overlay, {edge, 0}, {edge, 960}, _R_, 6);
    else
      line(overlay, {0, edge}, {960, edge}, _R_, 6);
  }
  if (!isPortrait) {
    // These share their heights with the first and seventh lines of the grid below. The grid is
    // drawn later and so lies underneath, which leaves the thin gold visible on the wider red.
    line(overlay, {screenRight, h * 0.125}, {screenLeft, h * 0.125}, _GOLD_, 3, false);
    line(overlay, {screenRight, h * 0.875}, {screenLeft, h * 0.875}, _GOLD_, 3, false);
  }

  // Nine lines make eight bands, both borders included: with h at 640 they stand at 0, 80 and so
  // on to 640.
  for (int eighth = 0; eighth <= 8; ++eighth) line(overlay, {0, h * eighth / 8}, {w, h * eighth / 8}, _RED_, 6);
  for (int eighth = 0; eighth <= 8; ++eighth) line(overlay, {w * eighth / 8, 0}, {w * eighth / 8, h}, _RED_, 6);

  Group ring = newGroup(overlay).faded(0.3);
  newCircle(ring, 20).at(centerX, centerY).tinted(_W_).stroked(10, _RED_);

  // Nodes added to the parent later would otherwise cover the overlay.
  overlay.eachFrame([overlay] { overlay.toFront(); });
  g_layer_newScreenReferenceLine = overlay;
  return overlay;
}

}  // namespace qox
