// fablewick-endure: the long runs of the play tests, as commands. `toddler` plays a seeded random toddler over every
// scene; `trips` goes from the base scene to each other one and back, and compares what stays alive.
#include <fmt/core.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <filesystem>

#include "endurance/round_trips.hpp"
#include "endurance/toddler_run.hpp"

namespace {

namespace fs = std::filesystem;

void say(std::string_view line) { fmt::print("{}\n", line); }

// Gives 0 for a run without fault and 1 otherwise, which main returns as the exit status.
int toddler(std::uint64_t seed, long events, const fs::path& folder) {
  const auto fault = endurance::playToddler(
      {.seed = seed, .events = events, .folder = folder, .eachLifeApart = true, .progress = say});
  if (!fault) {
    fmt::print("toddler: seed {}, {} events: no crash, nothing missing, every screen could be left\n", seed, events);
    // Removes the whole folder, one named by --work included; after a fault it stays on disk.
    fs::remove_all(folder);
    return 0;
  }
  fmt::print("toddler: FAULT {}\nreplay: {}\n{}", fault->what, fault->replay, fault->script);
  return 1;
}

int trips(int count, const fs::path& folder) {
  const endurance::TripReport report = endurance::playRoundTrips({.trips = count, .folder = folder, .progress = say});
  // The base is empty when the table names no scene but, at most, the splash. No session was
  // opened then, so there is nothing to compare or remove.
  if (report.base.empty()) {
    fmt::print("trips: the scene table has no scene to start from\n");
    return 0;
  }
  fmt::print("trips: {} round trips between {} and {} scenes\n", count, report.base, report.scenes.size());
  const auto row = [](const char* what, auto before, auto after) {
    fmt::print("  {:<16} {:>12} {:>12}\n", what, before, after);
  };
  // The first column is measured after the first trip, which warms the caches, so with --trips 1
  // both columns follow that same trip.
  row("", "after 1", fmt::format("after {}", count));
  row("objects", report.before.objects, report.after.objects);
  row("timers", report.before.timers, report.after.timers);
  row("tweens", report.before.tweens, report.after.tweens);
  row("frame listeners", report.before.frameListeners, report.after.frameListeners);
  row("loaded sounds", report.before.loadedSounds, report.after.loadedSounds);
  // Shifting by 10 divides the bytes by 1024 and drops the remainder: 1536 bytes print as 1.
  row("heap KiB", report.memoryBefore.heapBytes >> 10, report.memoryAfter.heapBytes >> 10);
  row("resident KiB", report.memoryBefore.residentBytes >> 10, report.memoryAfter.residentBytes >> 10);
  for (const std::string& fault : report.faults) fmt::print("trips: FAULT {}\n", fault);
  if (!report.faults.empty()) fmt::print("replay: {}\n", report.replay);
  // The replay command reads its script from this folder, so the folder goes only when there is no
  // fault to replay.
  if (report.faults.empty()) fs::remove_all(folder);
  return report.faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  CLI::App cli{"The long runs of the play tests"};
  // Exactly one subcommand must be given, so when toddler was not parsed at the end, it was trips.
  cli.require_subcommand(1);
  // The process id keeps runs going on at the same time in folders of their own, unless --work
  // names another.
  fs::path folder = fs::temp_directory_path() / fmt::format("fablewick-endure-{}", ::getpid());
  cli.add_option("--work", folder, "Where the runs keep their stored files and scripts");

  std::uint64_t seed = 1;
  long events = 1000000;
  CLI::App* toddlerCommand = cli.add_subcommand("toddler", "A seeded random toddler over every scene");
  toddlerCommand->add_option("--seed", seed, "Seeds the toddler and the app");
  toddlerCommand->add_option("--events", events, "How many commands it sends")->check(CLI::PositiveNumber);

  int count = 200;
  CLI::App* tripsCommand = cli.add_subcommand("trips", "Round trips from the base scene to every other one");
  tripsCommand->add_option("--trips", count, "How many times over")->check(CLI::PositiveNumber);

  // On a bad argument or --help this macro returns from main, so no run starts; a count of 0 is
  // refused here by PositiveNumber.
  CLI11_PARSE(cli, argc, argv);
  return toddlerCommand->parsed() ? toddler(seed, events, folder) : trips(count, folder);
}
