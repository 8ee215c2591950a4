#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/baker/manifest.hpp"

namespace baker {

struct BakeOptions {
  std::filesystem::path assets;     // Our sources.
  std::filesystem::path emoji;      // The installed emoji package's folder.
  std::filesystem::path resources;  // What the app loads.
  std::filesystem::path stamps;     // The stamp book, outside resources/.
  std::filesystem::path font = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";  // Glyphs are drawn from it.
  unsigned jobs = 0;                                                                // Threads; 0 for one a core.
};

struct BakeReport {
  int baked = 0;    // Files written, @2x files included.
  int current = 0;  // Pictures whose stamp matched.
  int copied = 0;   // Files copied over.
  int removed = 0;  // Pictures the manifest no longer names.
  std::vector<std::string> errors;
};

// Bakes what changed since the last bake, copies what is newer, and removes pictures that left the manifest.
BakeReport bake(const Manifest& manifest, const BakeOptions& options);

// "name.png" becomes "name@2x.png".
std::string retinaName(const std::string& output);

}  // namespace baker
