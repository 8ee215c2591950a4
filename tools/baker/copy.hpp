#pragma once

#include <filesystem>
#include <string>

#include "tools/baker/manifest.hpp"

namespace baker {

struct CopyResult {
  int copied = 0;
  std::string error;
};

// Copies a file, or every file of a folder, to its place under resources/ where the source is newer than the copy.
CopyResult copyOver(const Copy& copy, const std::filesystem::path& assets, const std::filesystem::path& resources);

}  // namespace baker
