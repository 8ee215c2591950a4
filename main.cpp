// The desktop simulator: one window, the mouse as a finger, the app stepped at a fixed 60 frames a second.
#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "engine/engine.hpp"
#include "launch_desktop.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// A slow frame is caught up by stepping again, but never by more than this many steps, so a stall does not make the
// app race afterwards.
constexpr int kMostStepsAFrame = 4;

int complain(const std::string& complaint) {
  fmt::print(stderr, "fablewick: {}\n", complaint);
  return 1;
}

void printLine(std::string_view line) { fmt::print(stderr, "{}\n", line); }

engine::TouchPhase phaseOf(platform::TouchPhase phase) {
  switch (phase) {
    case platform::TouchPhase::Began: return engine::TouchPhase::Began;
    case platform::TouchPhase::Moved: return engine::TouchPhase::Moved;
    case platform::TouchPhase::Ended: return engine::TouchPhase::Ended;
    case platform::TouchPhase::Cancelled: return engine::TouchPhase::Cancelled;
  }
  return engine::TouchPhase::Cancelled;
}

// Hands one window event to the engine; says whether the window asked to close.
bool deliver(engine::Engine& engine, const platform::WindowEvent& event) {
  if (const auto* touch = std::get_if<platform::TouchInput>(&event)) {
    engine.touch(phaseOf(touch->phase), {touch->x, touch->y}, touch->id);
  } else if (const auto* key = std::get_if<platform::KeyInput>(&event)) {
    engine.key({.phase = key->isDown ? engine::KeyPhase::Down : engine::KeyPhase::Up, .keyName = key->name});
  } else if (const auto* text = std::get_if<platform::TextInput>(&event)) {
    engine.textInput(text->text);
  } else if (const auto* wheel = std::get_if<platform::WheelInput>(&event)) {
    engine.wheel({wheel->x, wheel->y}, wheel->lines);
  } else if (std::holds_alternative<platform::SuspendInput>(event)) {
    engine.applicationEvent(engine::ApplicationEvent::Suspend);
  } else if (std::holds_alternative<platform::ResumeInput>(event)) {
    engine.applicationEvent(engine::ApplicationEvent::Resume);
  }
  return std::holds_alternative<platform::QuitInput>(event);
}

}  // namespace

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  auto parsed = platform::parseOptions(argc, argv, platform::Program::Windowed);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const auto& options = std::get<platform::DesktopOptions>(parsed);

  auto opened = launch::Desktop::open(options, static_cast<std::uint64_t>(std::time(nullptr)), printLine);
  if (const auto* complaint = std::get_if<std::string>(&opened)) return complain(*complaint);
  launch::Desktop& desktop = *std::get<std::unique_ptr<launch::Desktop>>(opened);
  platform::Window& window = desktop.window();
  platform::DesktopNetwork& network = desktop.network();
  platform::DesktopDevice& device = desktop.device();
  engine::Engine& engine = desktop.app().engine();
  engine.applicationEvent(engine::ApplicationEvent::Start);

  Clock::time_point last = Clock::now();
  Clock::duration owed{};
  bool isClosing = false;
  while (!isClosing && !device.hasQuit()) {
    for (const platform::WindowEvent& event : window.poll()) isClosing = deliver(engine, event) || isClosing;

    const Clock::time_point now = Clock::now();
    owed += now - last;
    last = now;
    const auto frame = std::chrono::duration_cast<Clock::duration>(engine::kFrameTime);
    for (int steps = 0; owed >= frame && steps < kMostStepsAFrame; ++steps) {
      network.poll();
      engine.step();
      owed -= frame;
    }
    if (owed > frame * kMostStepsAFrame) owed = {};

    engine.draw();
    window.present();
  }
  engine.applicationEvent(engine::ApplicationEvent::Exit);
  return 0;
}
