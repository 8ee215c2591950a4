#pragma once

#include <string>
#include <string_view>

#include "platform/files.hpp"

namespace platform {

// Reading and replacing whole files by absolute path, shared by the app's folders and the device's own files.

// Missing when nothing is there (or a parent is not a folder); Failed when something is there that does not read as
// a regular file to its end.
ReadResult readWholeFile(const std::string& path);

// Writes `path` + kWritingSuffix, syncs it and renames it over `path`, so that the old file stays whole on any failure.
// `isDiskFull` makes the write run out of room halfway, as a full disk does, for tests.
bool replaceWholeFile(const std::string& path, std::string_view bytes, bool isDiskFull = false);

inline constexpr std::string_view kWritingSuffix = ".writing";

}  // namespace platform
