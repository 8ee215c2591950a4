/*
 * Works out where a character's files go and how big its picture is, and turns stroke points into
 * text. `placementOf` takes its folders from the `strokeClasses` table by position, and the centre
 * of what `frameOf` measures is the origin that makeLetters hands to `strokeFileText`.
 */
#include "tools/letters/layout.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "tools/baker/anchor.hpp"

namespace letters {
namespace {

constexpr double kSoftEdge = 1;

}  // namespace

// Looks at a single byte, so empty text and characters that take several bytes in UTF-8 have no
// place.
std::optional<Placement> placementOf(const std::string& text) {
  if (text.size() != 1) return {};
  const char c = text[0];
  const auto& classes = strokeClasses();
  auto letter = [&](const StrokeClass& strokeClass, char set, int place) {
    return Placement{.folder = strokeClass.folder,
                     .index = strokeClass.index,
                     .picture = fmt::format("qox/qox_images/az_{}_3_{}.png", set, place),
                     .emptyPicture = fmt::format("qox/qox_images/az_{}_0_{}.png", set, place)};
  };
  // Letters are numbered from 1, so "C" gets az_u_3_3.png, while a digit's picture carries the
  // digit itself.
  if (c >= 'A' && c <= 'Z') return letter(classes[0], 'u', c - 'A' + 1);
  if (c >= 'a' && c <= 'z') return letter(classes[1], 'l', c - 'a' + 1);
  if (c >= '0' && c <= '9')
    return Placement{.folder = classes[2].folder,
                     .index = classes[2].index,
                     .picture = fmt::format("qox/qox_images/num_1_{}.png", c),
                     .emptyPicture = fmt::format("qox/qox_images/num_0_{}.png", c)};
  // The empty folder and `emptyPicture` tell makeLetters to skip the stroke files and the hollow
  // picture.
  if (c == '-') return Placement{.picture = "qox/qox_images/dash_3.png"};
  return {};
}

// `placementOf` relies on the first three places being capitals, small letters and digits.
const std::vector<StrokeClass>& strokeClasses() {
  static const std::vector<StrokeClass> classes{
      {"qox/alphabet_trace/penPaintingOrder_u", "_ppo_u_list_name.json"},
      {"qox/alphabet_trace/penPaintingOrder_l", "_ppo_l_list_name.json"},
      {"qox/alphabet_trace/penPaintingOrder_num", "_ppo_num_list_name.json"},
      {"qox/alphabet_trace/penPaintingOrder_other", "_ppo_other_list_name.json"},
  };
  return classes;
}

Frame frameOf(const Character& character, double pen) {
  // Starting inside out lets the first point set all four sides.
  double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
  for (const Path& path : character.strokes)
    for (const Point& p : path) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
  const double reach = pen / 2 + kSoftEdge;
  // The pen's centre runs along y 0, so the ink stands on the line half a pen lower.
  const baker::Span span =
      baker::anchoredSpan({top - reach, bottom + reach}, pen / 2 + kSoftEdge, baker::baselineFraction(character.text));
  Frame frame{.left = std::floor(left - reach), .top = std::floor(span.top)};
  // Rounding outwards keeps the ink inside whole pixels: ink from -0.5 to 61.5 gives left -1 and
  // width 63.
  frame.width = static_cast<int>(std::ceil(right + reach) - frame.left);
  frame.height = static_cast<int>(std::ceil(span.bottom) - frame.top);
  return frame;
}

std::string oneDecimal(double value) {
  // Rounding to tenths first turns -0.04 into "0", not "-0". The sign is written apart because -5
  // / 10 is 0, which would lose it in "-0.5".
  const long tenths = std::lround(value * 10);
  if (tenths % 10 == 0) return fmt::format("{}", tenths / 10);
  return fmt::format("{}{}.{}", tenths < 0 ? "-" : "", std::labs(tenths) / 10, std::labs(tenths) % 10);
}

std::string strokeFileText(const Path& points, Point centre) {
  std::string text = "[\n";
  for (const Point& p : points)
    text += fmt::format("\t{{\"x\":{},\t\t\"y\":{}}},\n", oneDecimal(p.x - centre.x), oneDecimal(p.y - centre.y));
  text += "]\n";
  return text;
}

}  // namespace letters
