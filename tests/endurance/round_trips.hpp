#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "endurance/memory.hpp"

namespace endurance {

struct RoundTrips {
  int trips = 200;
  std::filesystem::path folder;
  std::string resources;  // Empty for those beside the program.
  std::function<void(std::string_view)> progress = [](std::string_view) {};
};

// What the engine holds alive, as the driver's `stats` counts it.
struct Tally {
  long objects = 0, timers = 0, tweens = 0, frameListeners = 0, loadedSounds = 0;
};

struct TripReport {
  std::string base;                 // The hub, or while it is not written the first scene of the table.
  std::vector<std::string> scenes;  // Each visited from the base and left for it again.
  Tally before, after;              // At the base, after the first trip and after the last.
  Memory memoryBefore, memoryAfter;
  std::vector<std::string> faults;  // Counts that grew, a scene that did not open, a missing resource.
  std::string replay;               // Plays the trips again with fablewick-drive.
};

// Goes from the base to each scene of the table and back, `trips` times over, and compares what is alive at the base
// after the first trip with what is alive after the last.
TripReport playRoundTrips(const RoundTrips& options);

// Growth within this is the noise of animation, not a leak.
bool withinNoise(long before, long after);

}  // namespace endurance
