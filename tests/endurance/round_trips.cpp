#include "endurance/round_trips.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "endurance/leave_check.hpp"
#include "endurance/recorded_session.hpp"
#include "src/scene_table.hpp"

namespace endurance {
namespace {

constexpr int kSettleMs = 2000;
// The live heap and the resident set may grow this much over all the trips: caches warming, the allocator's own.
constexpr std::size_t kHeapSlack = std::size_t(1) << 19;
constexpr std::size_t kResidentSlack = std::size_t(8) << 20;

Tally tallyOf(const nlohmann::json& stats) {
  return {.objects = stats["objectCount"],
          .timers = stats["timers"],
          .tweens = stats["tweens"],
          .frameListeners = stats["frameListeners"],
          .loadedSounds = stats["loadedSounds"]};
}

// The base scene's own ambient work (the hub's word bubbles) comes and goes, so one look could catch it high or low:
// the floor of looks over some seconds is what a leak would raise.
template <class Run>
Tally settledTally(const Run& run) {
  constexpr int kLooks = 40;  // Twenty seconds: the hub's scenery passes by and its bubbles come and go.
  Tally floor = tallyOf(run("stats"));
  for (int look = 1; look < kLooks; ++look) {
    run("wait 500");
    const Tally now = tallyOf(run("stats"));
    floor = {.objects = std::min(floor.objects, now.objects),
             .timers = std::min(floor.timers, now.timers),
             .tweens = std::min(floor.tweens, now.tweens),
             .frameListeners = std::min(floor.frameListeners, now.frameListeners),
             .loadedSounds = std::min(floor.loadedSounds, now.loadedSounds)};
  }
  return floor;
}

std::string baseOf(const std::vector<std::string>& scenes) {
  if (std::ranges::find(scenes, app::kHubScene) != scenes.end()) return std::string(app::kHubScene);
  for (const std::string& scene : scenes) {
    if (scene != app::kSplashScene) return scene;
  }
  return {};
}

void compare(TripReport& report) {
  const auto check = [&](const char* what, long before, long after) {
    if (!withinNoise(before, after)) report.faults.push_back(fmt::format("{} grew from {} to {}", what, before, after));
  };
  check("objects", report.before.objects, report.after.objects);
  check("timers", report.before.timers, report.after.timers);
  check("tweens", report.before.tweens, report.after.tweens);
  check("frame listeners", report.before.frameListeners, report.after.frameListeners);
  check("loaded sounds", report.before.loadedSounds, report.after.loadedSounds);
  const auto grew = [](std::size_t before, std::size_t after) { return after > before ? after - before : 0; };
  if (const std::size_t heap = grew(report.memoryBefore.heapBytes, report.memoryAfter.heapBytes); heap > kHeapSlack) {
    report.faults.push_back(fmt::format("the live heap grew by {} KiB", heap >> 10));
  }
  const std::size_t resident = grew(report.memoryBefore.residentBytes, report.memoryAfter.residentBytes);
  if (!residentSetMeansLittle() && resident > kResidentSlack) {
    report.faults.push_back(fmt::format("the resident set grew by {} KiB", resident >> 10));
  }
}

}  // namespace

bool withinNoise(long before, long after) { return after <= before + 2 + before / 50; }

TripReport playRoundTrips(const RoundTrips& options) {
  TripReport report;
  const std::vector<std::string> scenes = app::sceneNames();
  report.base = baseOf(scenes);
  if (report.base.empty()) return report;
  for (const std::string& scene : scenes) {
    if (scene != report.base) report.scenes.push_back(scene);
  }

  auto opened = RecordedSession::open({.folder = options.folder, .resources = options.resources});
  if (auto* complaint = std::get_if<std::string>(&opened)) {
    report.faults.push_back(*complaint);
    return report;
  }
  RecordedSession& app = *std::get<std::unique_ptr<RecordedSession>>(opened);
  report.replay = app.replay();
  const auto run = [&](const std::string& command) {
    nlohmann::json answer = app.run(command);
    if (auto fault = faultIn(answer, command);
        fault && std::ranges::find(report.faults, *fault) == report.faults.end()) {
      report.faults.push_back(*fault);
    }
    return answer;
  };
  const auto visit = [&](const std::string& scene) {
    const nlohmann::json went = run("goto " + scene);  // The new scene's name is current once it is made.
    if (went["scene"] != scene && report.faults.size() < 10) {
      report.faults.push_back(fmt::format("\"{}\" did not open; {} is in view", scene, went["scene"].dump()));
    }
    run(fmt::format("wait {}", kSettleMs));
  };
  const auto trip = [&] {
    for (const std::string& scene : report.scenes) {
      visit(scene);
      visit(report.base);
    }
  };

  run(fmt::format("wait {}", kSettleMs));
  visit(report.base);
  trip();  // The first trip warms what is kept for good: textures, glyphs, sounds heard before.
  report.before = settledTally(run);
  report.memoryBefore = measureMemory();
  for (int done = 1; done < options.trips; ++done) {
    trip();
    if (done % 20 == 0) options.progress(fmt::format("{} of {} trips", done, options.trips));
  }
  report.after = settledTally(run);
  report.memoryAfter = measureMemory();
  compare(report);
  return report;
}

}  // namespace endurance
