#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "drive/session.hpp"

namespace endurance {

struct SessionPlace {
  std::filesystem::path folder;  // Gets the stored files and the script.
  std::string resources;         // Empty for those beside the program.
  std::uint64_t seed = 1;
  std::string homeScene;              // Empty for the usual one.
  std::filesystem::path storedFiles;  // When given, a data folder copied in before the start, and again to replay.
  std::string failWrite;              // When given, the driver's --fail-write: writes fail so from the start.
};

// Where a session started in that place keeps its script, and the shell command that plays it again.
std::filesystem::path scriptOf(const SessionPlace& place);
std::string replayOf(const SessionPlace& place);

// A driver session that writes each command to a script as it goes, flushed, so that even a crash leaves the exact
// lines that replay it with fablewick-drive.
class RecordedSession {
 public:
  static std::variant<std::unique_ptr<RecordedSession>, std::string> open(const SessionPlace& place);

  nlohmann::json run(const std::string& command);

  // The shell command that plays the script again from a fresh start.
  std::string replay() const { return replayOf(place_); }
  const std::filesystem::path& script() const { return scriptFile_; }
  drive::Session& session() { return *session_; }

 private:
  RecordedSession(SessionPlace place, std::unique_ptr<drive::Session> session);

  SessionPlace place_;
  std::filesystem::path scriptFile_;
  std::ofstream script_;
  std::unique_ptr<drive::Session> session_;
};

}  // namespace endurance
