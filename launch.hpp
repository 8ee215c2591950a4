#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/desktop/options.hpp"
#include "platform/files.hpp"
#include "src/app.hpp"

// What the windowed program and the driver do alike before the app starts.
namespace launch {

// The stored files' folders, made when missing, and the resources, which must be there. A complaint says why not.
std::variant<platform::Files, std::string> openFolders(const platform::DesktopOptions& options);

// The app's options from the command line's, or a complaint about a setting.
std::variant<app::LaunchOptions, std::string> launchOptions(const platform::DesktopOptions& options,
                                                            std::uint64_t seed);

}  // namespace launch
