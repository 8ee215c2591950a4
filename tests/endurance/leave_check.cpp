#include "endurance/leave_check.hpp"

#include <fmt/core.h>

namespace endurance {
namespace {

constexpr int kSettleMs = 3000;  // Longer than any change of scene and the splash's own way on.
constexpr int kAfterBackMs = 2500;
constexpr int kAlertTries = 3;

bool showsText(const nlohmann::json& look, std::string_view text) {
  for (const nlohmann::json& object : look["objects"]) {
    if (object.contains("text") && object["text"] == text) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> faultIn(const nlohmann::json& answer, const std::string& command) {
  if (!answer["missing"].empty()) return fmt::format("after \"{}\", missing: {}", command, answer["missing"].dump());
  if (answer.contains("error")) return fmt::format("\"{}\" was refused: {}", command, answer["error"].dump());
  return std::nullopt;
}

LeaveCheck checkLeavable(RecordedSession& app) {
  std::optional<std::string> fault;
  const auto run = [&](const std::string& command) {
    nlohmann::json answer = app.run(command);
    if (!fault) fault = faultIn(answer, command);
    return answer;
  };
  const auto answerAlert = [&](nlohmann::json answer) {
    for (int tries = 0; !answer["alert"].is_null() && !answer["quit"].get<bool>() && tries < kAlertTries; ++tries) {
      run("answer " + answer["alert"]["buttons"][0].get<std::string>());
      answer = run("wait 1000");
    }
    return answer;
  };

  nlohmann::json settled = answerAlert(run(fmt::format("wait {}", kSettleMs)));
  if (settled["quit"].get<bool>()) return {.fault = fault, .hasQuit = true};
  if (!settled["alert"].is_null()) return {.fault = fmt::format("an alert stays open: {}", settled["alert"].dump())};
  if (fault) return {.fault = fault};

  const std::string scene = settled["scene"];
  run("key back");
  run("wait 300");
  const bool notWrittenYet = showsText(run("look"), "Temporary closed!");
  const nlohmann::json after = run(fmt::format("wait {}", kAfterBackMs));
  if (fault) return {.fault = fault};
  if (after["quit"].get<bool>()) return {.hasQuit = true};
  const bool ledAway = after["scene"] != scene || !after["alert"].is_null() || notWrittenYet;
  if (!ledAway) return {.fault = fmt::format("the screen \"{}\" cannot be left: the back key changed nothing", scene)};
  const nlohmann::json closed = answerAlert(after);
  return {.fault = fault, .hasQuit = closed["quit"].get<bool>()};
}

}  // namespace endurance
