#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/letters/strokes.hpp"

namespace letters {

// The spacing of the points in the stroke files; the tracing board thins them to its own.
constexpr double kPointSpacing = 3;

// Writes every character's stroke files and their class indexes, its tracing picture and its empty picture, and the
// style's space, under `resources`. The stroke folders are made anew, so a stroke that left the source leaves them.
// Gives what could not be written.
std::vector<std::string> makeLetters(const StrokeSource& source, const std::filesystem::path& resources);

}  // namespace letters
