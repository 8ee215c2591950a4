#include "endurance/recorded_session.hpp"

#include <fmt/core.h>

namespace endurance {

std::variant<std::unique_ptr<RecordedSession>, std::string> RecordedSession::open(const SessionPlace& place) {
  std::filesystem::create_directories(place.folder);
  platform::DesktopOptions options{
      .dataFolder = (place.folder / "data").string(),
      .resourceFolder = place.resources.empty() ? platform::defaultResourceFolder() : place.resources,
      .homeScene = place.homeScene,
      .seed = place.seed};
  auto opened = drive::Session::open(options);
  if (auto* complaint = std::get_if<std::string>(&opened)) return *complaint;
  return std::unique_ptr<RecordedSession>(
      new RecordedSession(place, std::move(std::get<std::unique_ptr<drive::Session>>(opened))));
}

RecordedSession::RecordedSession(SessionPlace place, std::unique_ptr<drive::Session> session)
    : place_(std::move(place)),
      scriptFile_(place_.folder / "script.drive"),
      script_(scriptFile_),
      session_(std::move(session)) {}

nlohmann::json RecordedSession::run(const std::string& command) {
  script_ << command << std::endl;
  return nlohmann::json::parse(session_->run(command));
}

std::string RecordedSession::replay() const {
  std::string command = fmt::format("fablewick-drive --seed {}", place_.seed);
  if (!place_.homeScene.empty()) command += fmt::format(" --scene {}", place_.homeScene);
  return command + fmt::format(" --data \"$(mktemp -d)\" < {}", scriptFile_.string());
}

}  // namespace endurance
