// screen-bench: for every scene of the table, the time to build it, the app's own work a frame (stepping and the
// draw list, no rasterising) and the whole frame on the headless renderer, at the 99th percentile, and the memory
// held once it is in view. Run from the release build.
#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "drive/session.hpp"
#include "endurance/memory.hpp"
#include "src/scene_table.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 600;  // Ten seconds of each screen, measured twice.

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples[std::min(samples.size() - 1, std::size_t(share * double(samples.size())))];
}

struct Row {
  std::string screen;
  double buildMs = 0, workP50 = 0, workP99 = 0, frameP50 = 0, frameP99 = 0;
  std::size_t residentMiB = 0, textureMiB = 0;
};

// Frames of the screen in view: the app's work alone, then whole frames drawn and finished by the GL.
Row measure(drive::Session& session, std::string screen, double buildMs) {
  engine::Engine& engine = session.app().engine();
  session.run("wait 2000");  // Past the change of scene.
  std::vector<double> work, whole;
  for (int frame = 0; frame < kFrames; ++frame) {
    const auto start = Clock::now();
    engine.step();
    engine.drawList();
    work.push_back(msSince(start));
  }
  for (int frame = 0; frame < kFrames; ++frame) {
    const auto start = Clock::now();
    engine.step();
    engine.draw();
    glFinish();
    whole.push_back(msSince(start));
  }
  const auto stats = nlohmann::json::parse(session.run("stats"));
  return {.screen = std::move(screen),
          .buildMs = buildMs,
          .workP50 = percentile(work, 0.5),
          .workP99 = percentile(work, 0.99),
          .frameP50 = percentile(whole, 0.5),
          .frameP99 = percentile(whole, 0.99),
          .residentMiB = endurance::measureMemory().residentBytes >> 20,
          .textureMiB = stats["textureBytes"].get<std::size_t>() >> 20};
}

}  // namespace

int main() {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("fablewick-screen-bench-{}", ::getpid());
  auto opened =
      drive::Session::open({.dataFolder = folder.string(), .resourceFolder = platform::defaultResourceFolder()});
  if (auto* complaint = std::get_if<std::string>(&opened)) {
    fmt::print(stderr, "screen-bench: {}\n", *complaint);
    return 1;
  }
  drive::Session& session = *std::get<std::unique_ptr<drive::Session>>(opened);

  std::vector<Row> rows{measure(session, "(after start-up)", 0)};
  for (const std::string& scene : app::sceneNames()) {
    const auto start = Clock::now();
    session.app().go(scene);
    rows.push_back(measure(session, scene, msSince(start)));
  }

  fmt::print("{:<44} {:>9} {:>17} {:>17} {:>9} {:>9}\n", "screen, 960x640", "build ms", "app work p50/p99",
             "whole frame p50/p99", "RSS MiB", "tex MiB");
  for (const Row& row : rows) {
    fmt::print("{:<44} {:>9.2f} {:>8.3f} /{:>7.3f} {:>8.2f} /{:>7.2f} {:>9} {:>9}\n", row.screen, row.buildMs,
               row.workP50, row.workP99, row.frameP50, row.frameP99, row.residentMiB, row.textureMiB);
  }
  std::filesystem::remove_all(folder);
  return 0;
}
