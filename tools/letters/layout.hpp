#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/letters/strokes.hpp"

namespace letters {

// Where a character's files go under resources/: its class's stroke folder and index, and its pictures.
struct Placement {
  std::string folder;        // "qox/alphabet_trace/penPaintingOrder_u"
  std::string index;         // "_ppo_u_list_name.json", inside the folder
  std::string picture;       // "qox/qox_images/az_u_3_1.png": the tracing picture, also glyph style 3 or digit 1
  std::string emptyPicture;  // "qox/qox_images/az_u_0_1.png": the same letter hollow
};

// Letters and digits have strokes and pictures; the dash has only its picture; anything else has no place.
std::optional<Placement> placementOf(const std::string& text);

// The stroke classes, each with its folder and index, in the order the index files are written.
struct StrokeClass {
  std::string folder, index;
};
const std::vector<StrokeClass>& strokeClasses();

// A picture's extent in the source's units. Its centre is the origin of the character's stroke files.
struct Frame {
  double left = 0, top = 0;
  int width = 0, height = 0;
  Point centre() const { return {left + width / 2.0, top + height / 2.0}; }
};

// The ink of the strokes drawn with the pen, cropped tightly with a pixel to spare for the soft edge, and padded so
// that the line the letters stand on falls where the glyph builder anchors this character.
Frame frameOf(const Character& character, double pen);

// The stroke file of one stroke, measured from `centre`, as the stroke tool lays it out.
std::string strokeFileText(const Path& points, Point centre);

// A number with at most one decimal and no trailing zeros: "12", "-3.5", "0".
std::string oneDecimal(double value);

}  // namespace letters
