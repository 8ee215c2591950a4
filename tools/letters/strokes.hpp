#pragma once

#include <optional>
#include <string>
#include <vector>

namespace letters {

struct Point {
  double x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// One stroke: where the pen goes, in order, closely enough that straight pieces between the points follow the curve.
using Path = std::vector<Point>;

struct Character {
  std::string text;  // "A", "a", "7" or "-".
  std::vector<Path> strokes;
  std::string where;  // "file:line", for messages.
};

struct StrokeSource {
  double pen = 90;  // The width of the round pen that draws the pictures.
  std::vector<Character> characters;
  std::vector<std::string> errors;  // "file:line: reason", one for each line that is wrong.
};

// Reads the stroke source: a "pen WIDTH" line, then each character's text alone on a line and its strokes on the
// indented lines below it (the commands are described at the top of assets/letters/strokes.txt).
StrokeSource readStrokeSource(const std::string& text, const std::string& name);

// Points along the path every `spacing` units of its length, from its first point, ending with its last.
Path evenlySpaced(const Path& path, double spacing);

}  // namespace letters
