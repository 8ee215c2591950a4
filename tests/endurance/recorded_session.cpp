/*
 * Opens a driver session in a folder of its own and logs each command there before running it. The
 * script's path and the replay command are both worked out from the same SessionPlace, so a replay
 * starts with the same seed, scene, stored files and write fault.
 */
#include "endurance/recorded_session.hpp"

#include <fmt/core.h>

namespace endurance {

std::filesystem::path scriptOf(const SessionPlace& place) { return place.folder / "script.drive"; }

std::string replayOf(const SessionPlace& place) {
  std::string command = fmt::format("fablewick-drive --seed {}", place.seed);
  if (!place.homeScene.empty()) command += fmt::format(" --scene {}", place.homeScene);
  if (!place.failWrite.empty()) command += fmt::format(" --fail-write {}", place.failWrite);
  // The replaying shell expands this, so each replay gets a new data folder. With seed 7 and
  // nothing else set, the command is: fablewick-drive --seed 7 --data "$(mktemp -d)" <
  // folder/script.drive.
  const std::string data = place.storedFiles.empty() ? "$(mktemp -d)"
                                                     : fmt::format("$(d=$(mktemp -d); cp -r {}/. \"$d\"; echo \"$d\")",
                                                                   place.storedFiles.string());
  return command + fmt::format(" --data \"{}\" < {}", data, scriptOf(place).string());
}

std::variant<std::unique_ptr<RecordedSession>, std::string> RecordedSession::open(const SessionPlace& place) {
  std::filesystem::create_directories(place.folder);
  if (!place.storedFiles.empty()) {
    std::error_code error;
    // Without an overwrite option, a file already in the data folder makes the copy fail, and the
    // failure is returned as text.
    std::filesystem::copy(place.storedFiles, place.folder / "data", std::filesystem::copy_options::recursive, error);
    if (error) return "the stored files could not be copied in: " + error.message();
  }
  platform::DesktopOptions options{
      .dataFolder = (place.folder / "data").string(),
      .resourceFolder = place.resources.empty() ? platform::defaultResourceFolder() : place.resources,
      .homeScene = place.homeScene,
      .seed = place.seed};
  if (!place.failWrite.empty()) {
    options.failWrite = platform::parseWriteFault(place.failWrite);
    if (!options.failWrite) return "no such write fault: " + place.failWrite;
  }
  auto opened = drive::Session::open(options);
  if (auto* complaint = std::get_if<std::string>(&opened)) return *complaint;
  return std::unique_ptr<RecordedSession>(
      new RecordedSession(place, std::move(std::get<std::unique_ptr<drive::Session>>(opened))));
}

// Members are initialised in the order they are declared: the script's path needs place_, and the
// stream needs the path. Opening the stream empties an earlier script.
RecordedSession::RecordedSession(SessionPlace place, std::unique_ptr<drive::Session> session)
    : place_(std::move(place)), scriptFile_(scriptOf(place_)), script_(scriptFile_), session_(std::move(session)) {}

nlohmann::json RecordedSession::run(const std::string& command) {
  script_ << command << std::endl;
  return nlohmann::json::parse(session_->run(command));
}

}  // namespace endurance
