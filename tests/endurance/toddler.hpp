#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace endurance {

// How a toddler spends its events, as shares of them. Only waits let the app run; everything else lands at once.
struct ToddlerHabits {
  double touch = 0.72;      // A finger goes down, drags or lifts.
  double wait = 0.24;       // A few frames.
  double longWait = 0.002;  // Seconds of staring.
  double back = 0.02;       // The back key.
  double jump = 0.01;       // Straight to a scene of the table, or to one it lacks.
  int fingers = 5;          // Held and dragged at once.
  int tapsAfterChange = 3;  // Straight after a back or a jump, while the screens change.
};

// A seeded stream of driver command lines: fingers that tap and drag anywhere on the screen and its margins, the back
// key, jumps between scenes, waits short and long. The same seed and scenes give the same stream.
class Toddler {
 public:
  Toddler(std::uint64_t seed, std::vector<std::string> scenes, ToddlerHabits habits = {});

  // The next command. A jump goes to a scene other than the one in view, and never while an alert is open, as the
  // hub's roads do: an alert keeps every touch from them.
  std::string next(std::string_view inView = {}, bool isAlertOpen = false);

  // Lifts every finger that is down, one command each.
  std::vector<std::string> liftAll();

 private:
  struct Point {
    double x, y;
  };

  double unit() { return std::uniform_real_distribution<double>(0, 1)(random_); }
  Point anywhere();
  std::string touch();
  void queueTaps();
  std::string jump(std::string_view inView);

  std::mt19937_64 random_;
  std::vector<std::string> scenes_;
  ToddlerHabits habits_;
  std::vector<std::optional<Point>> fingers_;  // Where each finger is while it is down.
  std::deque<std::string> queued_;
};

}  // namespace endurance
