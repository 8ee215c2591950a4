/*
 * Turns the command line's options into the app's folders and launch options, each returned as a
 * variant that holds either the result or a complaint in words.
 */
#include "launch.hpp"

#include <unistd.h>

#include <filesystem>

namespace launch {
namespace fs = std::filesystem;

std::variant<platform::Files, std::string> openFolders(const platform::DesktopOptions& options) {
  std::error_code error;
  // With an error code passed in, a missing folder yields false instead of an exception.
  if (!fs::is_directory(fs::path(options.resourceFolder) / "images", error)) {
    return "no resources in " + options.resourceFolder +
           ": build the project first, or give --data and run the "
           "program from its build folder";
  }
  const fs::path data(options.dataFolder);
  for (const char* folder : {"documents", "support"}) {
    fs::create_directories(data / folder, error);
    // The outcome of the creation is not read from the error code; what counts is that the folder
    // now exists and can be written.
    if (!fs::is_directory(data / folder) || ::access((data / folder).c_str(), W_OK) != 0) {
      return "cannot keep the stored files in " + (data / folder).string() + ": the folder cannot be made or written";
    }
  }
  return platform::Files((data / "documents").string(), (data / "support").string(), options.resourceFolder);
}

std::variant<app::LaunchOptions, std::string> launchOptions(const platform::DesktopOptions& options,
                                                            std::uint64_t seed) {
  app::LaunchOptions launch{.seed = seed, .homeScene = options.homeScene};
  for (const std::string& assignment : options.settings) {
    // The first setting refused ends the launch, and the settings already made are dropped with
    // it.
    if (auto complaint = launch.settings.set(assignment)) return "--set " + assignment + ": " + *complaint;
  }
  return launch;
}

}  // namespace launch
