#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/engine.hpp"
#include "platform/desktop/options.hpp"
#include "platform/desktop/window_events.hpp"

namespace launch {

// The one way in for the window's input: every event reaches the app here, and every frame is stepped here. With a
// journal, each is also written down, a flushed line at a time, as the driver's commands (`wait`, `down`, `move`,
// `up`, `cancel`, `wheel`, `key`, `type`, `suspend`, `resume`), so that fablewick-drive plays the same session again.
class InputFunnel {
 public:
  explicit InputFunnel(engine::Engine& engine, std::ostream* journal = nullptr) : engine_(engine), journal_(journal) {}

  // Hands one window event to the app; says whether the window asked to close.
  bool deliver(const platform::WindowEvent& event);
  // One frame of the app's time.
  void step();
  // Writes down the frames stepped since the last input, as the app closes.
  void end();

 private:
  void write(const std::string& line);
  void writeWait();

  engine::Engine& engine_;
  std::ostream* journal_;
  std::int64_t stepsUnwritten_ = 0;  // Frames stepped since the last line, written as a `wait` before the next one.
};

// The comment lines that open a journal: the driver's command line that replays it with the same seed, calendar time
// and screen.
std::string journalHeader(const platform::DesktopOptions& options);

}  // namespace launch
