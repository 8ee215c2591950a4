// The desktop simulator: one window, the mouse as a finger, the app stepped at a fixed 60 frames a second.
#include <fmt/core.h>

#include <chrono>
#include <fstream>

#include "engine/engine.hpp"
#include "launch_desktop.hpp"
#include "launch_input.hpp"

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

}  // namespace

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  auto parsed = platform::parseOptions(argc, argv, platform::Program::Windowed);
  // A number instead of options is the exit status: there is nothing to run.
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const auto& options = std::get<platform::DesktopOptions>(parsed);

  printLine(fmt::format("seed {}, calendar clock {} (fablewick-drive --seed {} --clock {} starts alike)", options.seed,
                        options.clock, options.seed, options.clock));
  auto opened = launch::Desktop::open(options, options.seed, printLine);
  if (const auto* complaint = std::get_if<std::string>(&opened)) return complain(*complaint);
  std::ofstream journal;
  if (!options.journal.empty()) {
    // Opened only after the desktop has opened, so a launch that fails before this leaves an
    // earlier journal as it was.
    journal.open(options.journal, std::ios::trunc);
    if (!journal) return complain("cannot write the journal " + options.journal);
    journal << launch::journalHeader(options) << std::flush;
  }
  launch::Desktop& desktop = *std::get<std::unique_ptr<launch::Desktop>>(opened);
  platform::Window& window = desktop.window();
  platform::DesktopNetwork& network = desktop.network();
  platform::DesktopDevice& device = desktop.device();
  engine::Engine& engine = desktop.app().engine();
  launch::InputFunnel funnel(engine, journal.is_open() ? &journal : nullptr);
  engine.applicationEvent(engine::ApplicationEvent::Start);

  // Read after the launch work, so the time that took is not owed as frames.
  Clock::time_point last = Clock::now();
  Clock::duration owed{};
  bool isClosing = false;
  while (!isClosing && !device.hasQuit()) {
    // deliver stands first in the condition, so events that follow a request to close are still
    // delivered.
    for (const platform::WindowEvent& event : window.poll()) isClosing = funnel.deliver(event) || isClosing;

    const Clock::time_point now = Clock::now();
    owed += now - last;
    last = now;
    const auto frame = std::chrono::duration_cast<Clock::duration>(engine::kFrameTime);
    // Runs the whole frames owed and carries the rest over: 40 ms at 60 frames a second make two
    // steps and leave about 6.7 ms for the next pass.
    for (int steps = 0; owed >= frame && steps < kMostStepsAFrame; ++steps) {
      network.poll();
      funnel.step();
      owed -= frame;
    }
    // Forgets a debt of more than four frames left after the steps. A stall of 200 ms owes twelve:
    // four run and the other eight are dropped. After 100 ms four run, and the two or so left are
    // caught up on the next pass.
    if (owed > frame * kMostStepsAFrame) owed = {};

    engine.draw();
    window.present();
  }
  funnel.end();
  engine.applicationEvent(engine::ApplicationEvent::Exit);
  return 0;
}
