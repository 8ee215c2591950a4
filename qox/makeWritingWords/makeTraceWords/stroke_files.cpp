/*
 * Loads a text's strokes by finding its file names in the class index, then reading, checking and
 * thinning each file. Failures end as an empty result or a skipped stroke, with a printed line.
 */
#include "qox/makeWritingWords/makeTraceWords/stroke_files.hpp"

#include <optional>

#include "qox/extensions/table.hpp"

namespace qox {
namespace {

std::optional<Json> readJson(const std::string& path) {
  table::JsonFile file = table::load(path, Folder::Resources);
  if (file.ok()) return std::move(file.value);
  print("Tracing: cannot {} \"{}\".", file.status == table::JsonFile::Status::Undecodable ? "decode" : "read", path);
  return std::nullopt;
}

// One malformed point rejects the whole stroke, so no gap is silently bridged.
std::optional<Stroke> strokeOf(const Json& list) {
  if (!list.is_array()) return std::nullopt;
  Stroke points;
  for (const Json& point : list) {
    const auto x = jsonField<double>(point, "x"), y = jsonField<double>(point, "y");
    if (!x || !y) return std::nullopt;
    points.push_back({*x, *y});
  }
  if (points.size() < 2) return std::nullopt;
  return points;
}

}  // namespace

std::vector<std::string> findStrokeNames(const Json& index, std::string_view text) {
  std::vector<std::string> names;
  // Every string begins with the empty text, so without this check an empty word would match the
  // whole index.
  if (!index.is_array() || text.empty()) return names;
  for (const Json& entry : index) {
    const bool matches = entry.is_string() && entry.get_ref<const std::string&>().starts_with(text);
    if (matches)
      names.push_back(entry.get<std::string>());
    else if (!names.empty())
      break;  // A character's strokes stand together.
  }
  return names;
}

Stroke thinStroke(const Stroke& points, double distance) {
  Stroke kept;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool isEnd = i == 0 || i + 1 == points.size();
    // The first point is kept before kept.back() is read. With distance 12, points at x 0, 5, 13,
    // 20 and 22 leave 0, 13 and 22: the end stays though it is only 9 away. Two or more points in
    // thus give at least two out.
    if (isEnd || (points[i] - kept.back()).length() >= distance) kept.push_back(points[i]);
  }
  return kept;
}

std::vector<Stroke> loadStrokes(const CharacterClass& kind, std::string_view text, double distance) {
  std::vector<Stroke> strokes;
  const std::optional<Json> index = readJson(kind.folder + "/" + kind.indexFile);
  if (!index) return strokes;
  const std::vector<std::string> names = findStrokeNames(*index, text);
  if (names.empty()) print("Tracing: no strokes for \"{}\" in {}.", text, kind.indexFile);
  for (const std::string& name : names) {
    const std::string path = kind.folder + "/" + name;
    const std::optional<Json> file = readJson(path);
    // A skipped file leaves no empty place, so later strokes move up in the result.
    if (!file) continue;
    if (const std::optional<Stroke> points = strokeOf(*file)) {
      strokes.push_back(thinStroke(*points, distance));
    } else {
      print("Tracing: \"{}\" is no list of two or more points.", path);
    }
  }
  return strokes;
}

}  // namespace qox
