#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "endurance/toddler.hpp"

namespace endurance {

struct ToddlerRun {
  std::uint64_t seed = 1;
  long events = 20000;
  long eventsPerLife = 20000;  // A new app then starts, so that a fault replays in a script of its own.
  long checkEvery = 1000;      // Events between checks that the screen in view can still be left.
  std::filesystem::path folder;
  std::string resources;  // Empty for those beside the program.
  ToddlerHabits habits;
  std::set<std::string, std::less<>> knownTraps;  // Screens known to trap it, each awaiting its mend: a trap there
                                                  // is told and ends that life, and the run goes on.
  // The driver's --fail-write for every life, empty for none. When every write fails from the first on, as in a read
  // only folder, a life must leave every stored byte as it was and ring no till, since no purchase can be on file.
  std::string failWrite;
  bool eachLifeApart = false;  // Each life in a child process: a crash is then reported too, with its script.
  std::function<void(std::string_view)> progress = [](std::string_view) {};
  // A test's own change to a life's documents folder after each event, to show that the checks see what it does.
  std::function<void(const std::filesystem::path& documents, long event)> meddle;
};

struct ToddlerFault {
  std::string what;
  std::string replay;  // The command that replays it.
  std::string script;  // Its lines, or their end when there are many.
};

// Plays the toddler over lives of the app, one starting in each scene of the table in turn. Each life that passes
// leaves nothing behind; the first fault ends the run, its script kept.
std::optional<ToddlerFault> playToddler(const ToddlerRun& run);

}  // namespace endurance
