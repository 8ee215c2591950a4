/*
 * Turns the command line into settings, or into an exit status when the run should end at once.
 * Defaults go in first, each option is then bound to the field it overwrites, and parsing comes
 * last, so an absent option leaves its default standing. A value refused by a check throws during
 * the parse and ends in the same handler as a malformed command line.
 */
#include "platform/desktop/options.hpp"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace platform {
namespace {

// The message in `readSize` spells these bounds out as text, so a change here needs one there.
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

std::string defaultDataFolder() {
  // A variable that is set but empty counts as unset and falls through to the home folder.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/fablewick";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/fablewick";
}

void readSize(const std::string& text, DesktopOptions& options) {
  char rest = 0;
  const auto isSide = [](int pixels) { return pixels >= kSmallestSide && pixels <= kLargestSide; };
  // The last conversion catches trailing text: "960x640" fills two fields and passes, "960x640p"
  // fills three and "960" one, and both are refused. Five characters at most are read for a side,
  // which keeps the number well inside an int.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) != 2 || !isSide(options.width) ||
      !isSide(options.height)) {
    throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 8192, such as 960x640");
  }
}

}  // namespace

std::string defaultResourceFolder() {
  std::error_code error;
  // The link leads to the running program, so the working directory does not matter. If it cannot
  // be read, the path is empty and the result is the relative "resources".
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "resources";
}

std::variant<DesktopOptions, int> parseOptions(int argc, const char* const* argv, Program program) {
  DesktopOptions options{.dataFolder = defaultDataFolder(), .resourceFolder = defaultResourceFolder()};

  CLI::App parser{program == Program::Windowed ? "Fablewick: the alphabet and first English words"
                                               : "Fablewick with no window, steered through standard input"};
  parser.add_option("--data", options.dataFolder, "Folder of the stored files")->capture_default_str();
  parser.add_option_function<std::string>(
      "--size", [&](const std::string& text) { readSize(text, options); }, "The screen in pixels (960x640)");
  parser.add_option("--platform", options.platform, "What the device reports itself as")
      ->check(CLI::IsMember({"simulator", "android", "ios"}));
  parser.add_option("--scene", options.homeScene, "The home scene that the splash goes on to");
  // Takes one value for each flag, so several settings need the flag repeated.
  parser.add_option("--set", options.settings, "NAME=VALUE: a switch or setting for this run")->allow_extra_args(false);
  if (program == Program::Windowed) {
    options.clock = static_cast<std::int64_t>(std::time(nullptr));
    options.seed = static_cast<std::uint64_t>(options.clock);
    parser.add_option("--seed", options.seed, "Seed of the random source (the clock's seconds)");
    parser.add_option("--journal", options.journal,
                      "FILE: writes every input there as fablewick-drive's commands, to be played again");
  }
  if (program == Program::Headless) {
    parser.add_option("--seed", options.seed, "Seed of the random source")->capture_default_str();
    parser.add_option("--clock", options.clock, "Calendar seconds at launch")->capture_default_str();
    parser.add_option_function<std::string>(
        "--fail-write",
        [&](const std::string& text) {
          options.failWrite = parseWriteFault(text);
          if (!options.failWrite) throw CLI::ValidationError("--fail-write", "expected N[+][:full|:refused]");
        },
        "N[+][:full|:refused]: the Nth write (and with + every later one) fails as on a full disk or a refusing "
        "folder");
    parser.add_option("--fail-read", options.failRead,
                      "NAME: every read of that stored file fails, as of one that is there and cannot be read");
  }

  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help exits with 0; every other parse error becomes 2, whatever code the library gives it.
    return parser.exit(error) == 0 ? 0 : 2;
  }
  return options;
}

}  // namespace platform
