#include "tools/letters/make.hpp"

#include <cmath>
#include <fstream>
#include <map>

#include <fmt/format.h>

#include "tools/letters/layout.hpp"
#include "tools/letters/picture.hpp"

namespace letters {
namespace fs = std::filesystem;
namespace {

// The space between words, as wide as the style's small letters are spaced and as high as they stand.
constexpr int kSpaceWidth = 170, kSpaceHeight = 470;

// Whether the writing board can mark the stroke's ends: its end marker (60 round) must leave the start marker free
// to press, and the finger must not pass over the end marker before it arrives there, since arriving early drops
// the stroke. So loops, dots and strokes that curl back to their end get no markers.
bool markable(const Path& points) {
  constexpr double kApart = 120, kClear = 90;
  const Point end = points.back();
  auto from = [](Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); };
  if (from(points.front(), end) < kApart) return false;
  double toGo = 0;
  for (size_t i = points.size() - 1; i > 0; --i) {
    toGo += from(points[i - 1], points[i]);
    if (toGo > kApart && from(points[i - 1], end) < kClear) return false;
  }
  return true;
}

bool writeText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  return static_cast<bool>(out << text);
}

std::string indexText(const std::vector<std::string>& names) {
  std::string text = "[\n";
  for (size_t i = 0; i < names.size(); ++i)
    text += fmt::format("\t\"{}\"{}\n", names[i], i + 1 < names.size() ? "," : "");
  return text + "]\n";
}

}  // namespace

std::vector<std::string> makeLetters(const StrokeSource& source, const fs::path& resources) {
  std::vector<std::string> errors;
  auto check = [&](bool done, const fs::path& file) {
    if (!done) errors.push_back("cannot write " + file.string());
  };
  std::map<std::string, std::vector<std::string>> indexes;  // By folder.
  for (const StrokeClass& strokeClass : strokeClasses()) {
    std::error_code ignored;
    fs::remove_all(resources / strokeClass.folder, ignored);
    fs::create_directories(resources / strokeClass.folder, ignored);
    indexes[strokeClass.folder];
  }
  fs::create_directories(resources / "qox/qox_images");

  for (const Character& character : source.characters) {
    auto placement = placementOf(character.text);
    if (!placement) {
      errors.push_back(fmt::format("{}: \"{}\" is no letter, digit or dash", character.where, character.text));
      continue;
    }
    const Frame frame = frameOf(character, source.pen);
    Path ends;  // The writing board's markers: where each stroke starts and ends.
    bool unmarkable = false;
    for (size_t i = 0; !placement->folder.empty() && i < character.strokes.size(); ++i) {
      const std::string name = fmt::format("{}_{}.json", character.text, i + 1);
      const fs::path file = resources / placement->folder / name;
      const Path points = evenlySpaced(character.strokes[i], kPointSpacing);
      check(writeText(file, strokeFileText(points, frame.centre())), file);
      indexes[placement->folder].push_back(name);
      ends.push_back(points.front());
      ends.push_back(points.back());
      unmarkable = unmarkable || !markable(points);
    }
    if (!placement->emptyPicture.empty() && !ends.empty() && !unmarkable) {
      const fs::path file = resources / placement->folder / fmt::format("_startEnd_{}.json", character.text);
      check(writeText(file, strokeFileText(ends, frame.centre())), file);
    }
    check(baker::writePng(drawCharacter(character, frame, source.pen, Look::Solid),
                          (resources / placement->picture).string()),
          resources / placement->picture);
    if (!placement->emptyPicture.empty())
      check(baker::writePng(drawCharacter(character, frame, source.pen, Look::Hollow),
                            (resources / placement->emptyPicture).string()),
            resources / placement->emptyPicture);
  }
  for (const StrokeClass& strokeClass : strokeClasses()) {
    const fs::path file = resources / strokeClass.folder / strokeClass.index;
    check(writeText(file, indexText(indexes[strokeClass.folder])), file);
  }
  const fs::path space = resources / "qox/qox_images/space_3.png";
  check(baker::writePng(baker::newSurface(kSpaceWidth, kSpaceHeight), space.string()), space);
  return errors;
}

}  // namespace letters
