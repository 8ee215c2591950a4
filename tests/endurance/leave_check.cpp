#include "endurance/leave_check.hpp"

#include <fmt/core.h>

#include <cmath>

#include "qox/globals/var.hpp"

namespace endurance {
namespace {

constexpr int kSettleMs = 3000;  // Longer than any change of scene and the splash's own way on.
constexpr int kAfterBackMs = 2500;
constexpr int kAlertTries = 3;
constexpr int kTries = 5;      // Back closes one view at a time, and views lie over views.
constexpr int kBusyMs = 8000;  // Longer than any word read or letter drawn to the child.
constexpr int kSlideSteps = 24;
constexpr std::string_view kNotWrittenYet = "Temporary closed!";  // The toast for a scene the table lacks.
// A lesson that reads on by itself refuses Back until its autoplay button is pressed again, and says so.
constexpr std::string_view kAutoplayOn = "Please turn off automatic first!";
constexpr std::string_view kAutoplayButton = "qox/qox_images/btn_re_3.png";
constexpr int kSlideFinger = 30;  // Beyond the toddler's own.

bool showsText(const nlohmann::json& look, std::string_view text) {
  for (const nlohmann::json& object : look["objects"]) {
    if (object.contains("text") && object["text"] == text) return true;
  }
  return false;
}

// Where a slide back button wants to be dropped: its target ring, found as a player finds it, by its picture; the
// middle of the screen when none shows.
qox::Vec2 slideTarget(const nlohmann::json& look) {
  for (const nlohmann::json& object : look["objects"]) {
    if (object.value("image", "") != "qox/qox_images/btn_218.png") continue;
    const auto& box = object["box"];
    return {(box[0].get<double>() + box[2].get<double>()) / 2, (box[1].get<double>() + box[3].get<double>()) / 2};
  }
  return {qox::centerX, qox::centerY};
}

// A slide back button, which keeps small hands from leaving by chance, ignores the back key: it is slid onto its
// target by a finger of its own.
template <class Run>
nlohmann::json slideBackButton(const Run& run, bool& notWrittenYet, bool& autoplayOn) {
  const qox::Object button = qox::gCurrentBackBtn;
  if (!button.hasTouchListener()) return run("wait 0");
  const qox::Vec2 from = button.localToContent();
  run(fmt::format("down {} {} {}", std::lround(from.x), std::lround(from.y), kSlideFinger));
  const qox::Vec2 to = slideTarget(run("look"));  // The ring shows once the button is held.
  for (int step = 1; step <= kSlideSteps; ++step) {
    const qox::Vec2 at = from + (to - from) * (static_cast<double>(step) / kSlideSteps);
    run(fmt::format("move {} {} {}", std::lround(at.x), std::lround(at.y), kSlideFinger));
  }
  run(fmt::format("up {} {} {}", std::lround(to.x), std::lround(to.y), kSlideFinger));
  run("wait 300");
  const nlohmann::json seen = run("look");
  notWrittenYet = notWrittenYet || showsText(seen, kNotWrittenYet);
  autoplayOn = showsText(seen, kAutoplayOn);
  return run(fmt::format("wait {}", kAfterBackMs));
}

// The middle of the topmost shown picture that can be touched and whose path `matches`.
template <class Match>
std::optional<qox::Vec2> middleOf(const nlohmann::json& look, Match matches) {
  std::optional<qox::Vec2> found;
  for (const nlohmann::json& object : look["objects"]) {
    if (!matches(object.value("image", "")) || !object.value("touch", false)) continue;
    const auto& box = object["box"];
    found =
        qox::Vec2{(box[0].get<double>() + box[2].get<double>()) / 2, (box[1].get<double>() + box[3].get<double>()) / 2};
  }
  return found;
}

// A view opened over the screen, such as a card or a tracing board, has a close button of its own, the way out that
// a player takes before Back: its middle, when one shows that can be touched. The gift shop's question whether to buy
// a sticker closes by its "no" button.
std::optional<qox::Vec2> closeButton(const nlohmann::json& look) {
  return middleOf(look, [](const std::string& image) {
    return image.ends_with("/x_.png") || image.ends_with("/x.png") || image.ends_with("/btn_no_1.png");
  });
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
  bool notWrittenYet = false;
  nlohmann::json after;
  const auto ledAway = [&] { return after["scene"] != scene || !after["alert"].is_null() || notWrittenYet; };
  for (int tries = 0; tries < kTries; ++tries) {
    run("key back");
    run("wait 300");
    notWrittenYet = showsText(run("look"), kNotWrittenYet);
    after = run(fmt::format("wait {}", kAfterBackMs));
    bool autoplayOn = false;
    if (!ledAway() && !after["quit"].get<bool>()) after = slideBackButton(run, notWrittenYet, autoplayOn);
    if (ledAway() || after["quit"].get<bool>()) break;
    // A lesson may be busy for a while, reading or drawing for the child: a trap is a screen that stays shut.
    const nlohmann::json seen = run("look");
    const std::optional<qox::Vec2> press =
        autoplayOn ? middleOf(seen, [](const std::string& image) { return image == kAutoplayButton; })
                   : closeButton(seen);
    if (press) {
      run(fmt::format("down {} {} {}", std::lround(press->x), std::lround(press->y), kSlideFinger));
      run(fmt::format("up {} {} {}", std::lround(press->x), std::lround(press->y), kSlideFinger));
    }
    run(fmt::format("wait {}", kBusyMs));
  }
  if (fault) return {.fault = fault};
  if (after["quit"].get<bool>()) return {.hasQuit = true};
  if (!ledAway()) {
    return {.fault = fmt::format(
                "the screen \"{}\" cannot be left: neither the back key, its back button nor a close button led away",
                scene),
            .trappedIn = scene};
  }
  const nlohmann::json closed = answerAlert(after);
  return {.fault = fault, .hasQuit = closed["quit"].get<bool>()};
}

}  // namespace endurance
