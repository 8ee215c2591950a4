#include "launch_input.hpp"

#include <fmt/core.h>

namespace launch {
namespace {

engine::TouchPhase phaseOf(platform::TouchPhase phase) {
  switch (phase) {
    case platform::TouchPhase::Began: return engine::TouchPhase::Began;
    case platform::TouchPhase::Moved: return engine::TouchPhase::Moved;
    case platform::TouchPhase::Ended: return engine::TouchPhase::Ended;
    case platform::TouchPhase::Cancelled: return engine::TouchPhase::Cancelled;
  }
  return engine::TouchPhase::Cancelled;
}

const char* verbOf(platform::TouchPhase phase) {
  switch (phase) {
    case platform::TouchPhase::Began: return "down";
    case platform::TouchPhase::Moved: return "move";
    case platform::TouchPhase::Ended: return "up";
    case platform::TouchPhase::Cancelled: return "cancel";
  }
  return "cancel";
}

// The driver reads the rest of a `type` line as the text, so a line break inside it would end the command.
std::string oneLine(std::string text) {
  for (char& letter : text) {
    if (letter == '\n' || letter == '\r') letter = ' ';
  }
  return text;
}

}  // namespace

bool InputFunnel::deliver(const platform::WindowEvent& event) {
  if (const auto* touch = std::get_if<platform::TouchInput>(&event)) {
    // The shortest form that reads back as the same number, so the replay touches exactly the same point.
    write(fmt::format("{} {} {} {}", verbOf(touch->phase), touch->x, touch->y, touch->id));
    engine_.touch(phaseOf(touch->phase), {touch->x, touch->y}, touch->id);
  } else if (const auto* key = std::get_if<platform::KeyInput>(&event)) {
    write(fmt::format("key {} {}", key->name, key->isDown ? "down" : "up"));
    engine_.key({.phase = key->isDown ? engine::KeyPhase::Down : engine::KeyPhase::Up, .keyName = key->name});
  } else if (const auto* text = std::get_if<platform::TextInput>(&event)) {
    write("type " + oneLine(text->text));
    engine_.textInput(text->text);
  } else if (const auto* wheel = std::get_if<platform::WheelInput>(&event)) {
    write(fmt::format("wheel {} {} {}", wheel->x, wheel->y, wheel->lines));
    engine_.wheel({wheel->x, wheel->y}, wheel->lines);
  } else if (std::holds_alternative<platform::SuspendInput>(event)) {
    write("suspend");
    engine_.applicationEvent(engine::ApplicationEvent::Suspend);
  } else if (std::holds_alternative<platform::ResumeInput>(event)) {
    write("resume");
    engine_.applicationEvent(engine::ApplicationEvent::Resume);
  }
  // A resize only letterboxes the same content again, and closing ends the journal where the app ends.
  return std::holds_alternative<platform::QuitInput>(event);
}

void InputFunnel::step() {
  engine_.step();
  ++stepsUnwritten_;
}

void InputFunnel::end() {
  if (!journal_) return;
  writeWait();
  *journal_ << std::flush;
}

void InputFunnel::write(const std::string& line) {
  if (!journal_) return;
  writeWait();
  *journal_ << line << '\n' << std::flush;
}

void InputFunnel::writeWait() {
  if (stepsUnwritten_ == 0) return;
  // Rounded to a microsecond, far within the half frame that the driver rounds a wait to.
  std::string ms = fmt::format("{:.3f}", static_cast<double>(stepsUnwritten_) * engine::kFrameTime.count());
  ms.erase(ms.find_last_not_of('0') + 1);
  if (ms.back() == '.') ms.pop_back();
  *journal_ << "wait " << ms << '\n';
  stepsUnwritten_ = 0;
}

std::string journalHeader(const platform::DesktopOptions& options) {
  std::string replay = fmt::format("fablewick-drive --seed {} --clock {} --size {}x{}", options.seed, options.clock,
                                   options.width, options.height);
  if (options.platform != "simulator") replay += " --platform " + options.platform;
  if (!options.homeScene.empty()) replay += " --scene " + options.homeScene;
  for (const std::string& setting : options.settings) replay += " --set " + setting;
  return fmt::format(
      "# A journal of the window's input in the driver's commands; it replays on a data folder as this one was at "
      "launch with\n# {} < JOURNAL\n",
      replay);
}

}  // namespace launch
