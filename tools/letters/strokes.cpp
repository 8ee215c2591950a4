/*
 * Turns stroke text into characters made of dense polylines, and resamples a polyline at even
 * distances. readStrokeSource goes through the text line by line and passes each indented line to
 * readStroke, which grows one Path through lineTo, curveTo and arc. Each of these continues from
 * the path's last point, so the order of commands matters. Mistakes are collected in errors while
 * reading goes on, so characters can hold partial results when errors is not empty.
 */
#include "tools/letters/strokes.hpp"

#include <cmath>
#include <numbers>
#include <sstream>

#include <fmt/format.h>

namespace letters {
namespace {

// Curves are cut into pieces no longer than this before they are measured.
constexpr double kFineStep = 0.25;

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

void lineTo(Path& path, Point to) {
  const Point from = path.back();
  const int pieces = std::max(1, static_cast<int>(std::ceil(distance(from, to) / kFineStep)));
  for (int i = 1; i <= pieces; ++i) {
    const double t = static_cast<double>(i) / pieces;
    path.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
}

void curveTo(Path& path, Point c1, Point c2, Point to) {
  const Point from = path.back();
  // The control polygon is never shorter than the curve, so it bounds the length without
  // integrating.
  const double hull = distance(from, c1) + distance(c1, c2) + distance(c2, to);
  const int pieces = std::max(1, static_cast<int>(std::ceil(hull / kFineStep)));
  for (int i = 1; i <= pieces; ++i) {
    const double t = static_cast<double>(i) / pieces, u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    path.push_back({a * from.x + b * c1.x + c * c2.x + d * to.x, a * from.y + b * c1.y + c * c2.y + d * to.y});
  }
}

// Angles are in degrees and not wrapped: from 0 to 720 goes round twice, and to < from runs
// backwards.
void arc(Path& path, Point centre, double rx, double ry, double from, double to) {
  auto at = [&](double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return Point{centre.x + rx * std::cos(radians), centre.y + ry * std::sin(radians)};
  };
  // An arc may open a stroke; otherwise a straight line joins it, unless the gap is mere rounding
  // error that would add a near-duplicate point.
  if (path.empty())
    path.push_back(at(from));
  else if (distance(path.back(), at(from)) > 1e-9)
    lineTo(path, at(from));
  // The larger radius bounds the length: radii 2 and 1 over 90 degrees give 3.14, so 13 pieces.
  const double length = std::abs(to - from) * std::numbers::pi / 180 * std::max(rx, ry);
  const int pieces = std::max(1, static_cast<int>(std::ceil(length / kFineStep)));
  for (int i = 1; i <= pieces; ++i) path.push_back(at(from + (to - from) * i / pieces));
}

// One stroke line; gives the reason when it is wrong.
std::optional<std::string> readStroke(const std::string& line, Path& path) {
  std::istringstream in(line);
  for (std::string command; in >> command;) {
    const int wanted = command == "M" || command == "L" ? 2 : command == "C" || command == "E" ? 6 : -1;
    if (wanted < 0) return fmt::format("unknown command \"{}\" (M, L, C or E)", command);
    double v[6];
    // Surplus numbers surface on the next round: in "L 1 2 3 4" the 3 is reported as an unknown
    // command.
    for (int i = 0; i < wanted; ++i)
      if (!(in >> v[i])) return fmt::format("{} needs {} numbers", command, wanted);
    if (command == "M") {
      if (!path.empty()) return "M only begins a stroke";
      path.push_back({v[0], v[1]});
    } else if (command == "E") {
      if (v[2] <= 0 || v[3] <= 0) return "an arc needs two positive radii";
      arc(path, {v[0], v[1]}, v[2], v[3], v[4], v[5]);
    } else if (path.empty()) {
      return "a stroke begins with M or E";
    } else if (command == "L") {
      lineTo(path, {v[0], v[1]});
    } else {
      curveTo(path, {v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]});
    }
  }
  if (path.size() < 2) return "a stroke needs somewhere to go";
  return {};
}

}  // namespace

StrokeSource readStrokeSource(const std::string& text, const std::string& name) {
  StrokeSource source;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const std::string where = fmt::format("{}:{}", name, number);
    // Without a '#', find gives npos and the whole line stays. Cutting first lets comment-only
    // lines be skipped as blank, though still counted.
    line = line.substr(0, line.find('#'));
    const bool indented = !line.empty() && (line[0] == ' ' || line[0] == '\t');
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    if (indented) {
      if (source.characters.empty()) {
        source.errors.push_back(where + ": a stroke before any character");
        continue;
      }
      Path path;
      if (auto reason = readStroke(line, path))
        source.errors.push_back(fmt::format("{}: {}", where, *reason));
      else
        source.characters.back().strokes.push_back(std::move(path));
    } else if (first == "pen") {
      if (!(words >> source.pen) || source.pen <= 0) source.errors.push_back(where + ": pen WIDTH");
    } else {
      std::string rest;
      if (words >> rest) source.errors.push_back(where + ": a character's text stands alone on its line");
      for (const Character& known : source.characters)
        if (known.text == first) source.errors.push_back(fmt::format("{}: \"{}\" again", where, first));
      // Added even after an error above, so that the strokes below still have an owner.
      source.characters.push_back({.text = first, .where = where});
    }
  }
  // Must wait until all lines are read, since strokes follow their character.
  for (const Character& character : source.characters)
    if (character.strokes.empty()) source.errors.push_back(character.where + ": no strokes");
  return source;
}

// Needs a non-empty path and a spacing above zero, or next would never advance. With spacing 4, a
// straight length of 10 gives 0, 4, 8, 10, while 9 gives 0, 4, 9.
Path evenlySpaced(const Path& path, double spacing) {
  Path points{path.front()};
  double travelled = 0, next = spacing;
  for (size_t i = 1; i < path.size(); ++i) {
    const double piece = distance(path[i - 1], path[i]);
    // Both distances count from the path's start, so a remainder carries over into the next piece.
    // Zero-length pieces are skipped to avoid dividing by zero.
    while (piece > 0 && travelled + piece >= next) {
      const double t = (next - travelled) / piece;
      points.push_back(
          {path[i - 1].x + (path[i].x - path[i - 1].x) * t, path[i - 1].y + (path[i].y - path[i - 1].y) * t});
      next += spacing;
    }
    travelled += piece;
  }
  // The end is always kept; a spaced point a hair before it would only make a stutter.
  if (distance(points.back(), path.back()) < spacing / 2 && points.size() > 1) points.pop_back();
  points.push_back(path.back());
  return points;
}

}  // namespace letters
