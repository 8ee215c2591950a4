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

  // The window takes both from the wall clock, and only the seed from the command line.
  std::uint64_t seed = 1;
  std::int64_t clock = 1700000000;  // Calendar seconds at launch.

  std::string journal;  // With a window only: the file that its input is written to, as the driver's commands.

  // Without a window only.
  std::optional<WriteFault> failWrite;  // For tests: a write that fails as a full disk or a refusing folder would.
  std::string failRead;                 // For tests: a stored file whose every read fails; empty for none.
};

enum class Program { Windowed, Headless };

// The options, or the status to exit with after help or a complaint has been printed.
std::variant<DesktopOptions, int> parseOptions(int argc, const char* const* argv, Program program);

std::string defaultResourceFolder();

}  // namespace platform
