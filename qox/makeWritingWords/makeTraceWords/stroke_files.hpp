#pragma once

#include <string_view>
#include <vector>

#include "engine/core/json.hpp"
#include "qox/makeWritingWords/makeTraceWords/character_class.hpp"
#include "qox/qox.hpp"

// The stroke resources: per class an index of stroke file names, each file a list of {"x", "y"} points in writing
// order, relative to the centre of the letter picture.
namespace qox {

using Stroke = std::vector<Vec2>;

// The names in the first run of index entries that begin with the whole text.
std::vector<std::string> findStrokeNames(const Json& index, std::string_view text);

// The first point, each later one at least `distance` from the last one kept, and the last point whatever its
// distance.
Stroke thinStroke(const Stroke& points, double distance);

// The text's strokes in writing order, thinned. What is missing or malformed prints a line and is left out, so a
// board may get fewer strokes, or none.
std::vector<Stroke> loadStrokes(const CharacterClass& kind, std::string_view text, double distance);

}  // namespace qox
