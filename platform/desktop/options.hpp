#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/files.hpp"

namespace platform {

// The desktop simulator's settings, as the command line gives them.
struct DesktopOptions {
  std::string dataFolder;      // Holds "documents" and "support".
  std::string resourceFolder;  // "resources" beside the program.
  int width = 960;             // Of the screen, in pixels.
  int height = 640;
  std::string platform = "simulator";  // Or "android" or "ios".
  std::string homeScene;               // Empty for the usual one.
  std::vector<std::string> settings;   // Each NAME=VALUE.

  // Without a window only.
  std::uint64_t seed = 1;
  std::int64_t clock = 1700000000;      // Calendar seconds at launch.
  std::optional<WriteFault> failWrite;  // For tests: a write that fails as a full disk or a refusing folder would.
  std::string failRead;                 // For tests: a stored file whose every read fails; empty for none.
};

enum class Program { Windowed, Headless };

// The options, or the status to exit with after help or a complaint has been printed.
std::variant<DesktopOptions, int> parseOptions(int argc, const char* const* argv, Program program);

std::string defaultResourceFolder();

}  // namespace platform
