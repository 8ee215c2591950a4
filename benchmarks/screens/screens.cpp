// screen-bench: for every scene of the table, the time to build it, the app's own work a frame (stepping and the
// draw list, no rasterising) and the whole frame on the headless renderer, at the 99th percentile, the pixels filled
// a frame against the screen's, and the memory held once it is in view. Each lesson is measured again in the thick
// of the heaviest celebration a lesson stages. Run from the release build.
//
//   screen-bench [--frames N] [--items] [SCENE ...]
// N frames of each measure (600); the items that cover most on each screen; only the scenes named, when any are.
#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

#include "drive/session.hpp"
#include "endurance/memory.hpp"
#include "qox/interfaces/effects_feedback/fireworks.hpp"
#include "qox/interfaces/effects_feedback/pass_celebration.hpp"
#include "src/scene_table.hpp"

namespace {

using Clock = std::chrono::steady_clock;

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
  double fill = 0;  // Pixels filled a frame, at most, over the screen's pixels.
  int drawCalls = 0;
  std::size_t residentMiB = 0, textureMiB = 0;
};

// Frames of the screen in view: the app's work alone, then whole frames drawn and finished by the GL. `beforeFrame`
// is called untimed before each frame of both.
Row measure(
    drive::Session& session, std::string screen, double buildMs, int frames,
    const std::function<void(int frame)>& beforeFrame = [](int) {}) {
  engine::Engine& engine = session.app().engine();
  platform::render::Renderer& renderer = session.screen().graphics();
  std::vector<double> work, whole;
  for (int frame = 0; frame < frames; ++frame) {
    beforeFrame(frame);
    const auto start = Clock::now();
    engine.step();
    engine.drawList();
    work.push_back(msSince(start));
  }
  double filled = 0;
  int drawCalls = 0;
  for (int frame = 0; frame < frames; ++frame) {
    beforeFrame(frame);
    const auto start = Clock::now();
    engine.step();
    engine.draw();
    glFinish();
    whole.push_back(msSince(start));
    filled = std::max(filled, renderer.lastFilledPixels());
    drawCalls = std::max(drawCalls, renderer.lastDrawCalls());
  }
  const auto stats = nlohmann::json::parse(session.run("stats"));
  return {.screen = std::move(screen),
          .buildMs = buildMs,
          .workP50 = percentile(work, 0.5),
          .workP99 = percentile(work, 0.99),
          .frameP50 = percentile(whole, 0.5),
          .frameP99 = percentile(whole, 0.99),
          .fill = filled / (960.0 * 640.0),  // The session's screen.
          .drawCalls = drawCalls,
          .residentMiB = endurance::measureMemory().residentBytes >> 20,
          .textureMiB = stats["textureBytes"].get<std::size_t>() >> 20};
}

// The heaviest show a lesson puts on when it is won: the ring of characters with their star bursts, and a rocket of
// fireworks on every cycle of the first.
void celebrate() {
  qox::effectsFeedback_pass_4(engine::stage(), {.onEachComplete = [] {
                                qox::effectsFeedback_fireworks_2(engine::stage(),
                                                                 {.fireworksQuantitiy = 5, .fireworksRangeIndex = 15});
                              }});
}

// The items of the screen's draw list that cover the most, largest first: where its fill goes.
void printLargestItems(engine::Engine& engine, std::size_t count) {
  const platform::DrawList& list = engine.drawList();
  std::vector<std::pair<double, const platform::DrawItem*>> sized;
  for (const platform::DrawItem& item : list.items) {
    const platform::Affine& m = item.toContent;
    sized.emplace_back(std::abs(m.a * m.d - m.b * m.c) * item.width * item.height, &item);
    (void)list;
  }
  std::ranges::sort(sized, std::greater{}, &std::pair<double, const platform::DrawItem*>::first);
  for (std::size_t i = 0; i < std::min(count, sized.size()); ++i) {
    const platform::DrawItem& item = *sized[i].second;
    const auto* image = item.fill ? std::get_if<platform::ImageFill>(item.fill) : nullptr;
    fmt::print("  {:>8.2f} screens  item {} kind {} alpha {:.2f} at {:.0f},{:.0f} clip {} {} {}\n",
               sized[i].first / (960.0 * 640.0), &item - list.items.data(), int(item.kind), item.color.a,
               item.toContent.tx, item.toContent.ty, item.clip, item.effect, image ? image->path : "");
  }
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 600;  // Ten seconds of each screen, measured twice.
  std::vector<std::string> only;
  bool showItems = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--frames" && i + 1 < argc) {
      frames = std::max(1, std::atoi(argv[++i]));
    } else if (std::string_view(argv[i]) == "--items") {
      showItems = true;
    } else {
      only.emplace_back(argv[i]);
    }
  }
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("fablewick-screen-bench-{}", ::getpid());
  auto opened =
      drive::Session::open({.dataFolder = folder.string(), .resourceFolder = platform::defaultResourceFolder()});
  if (auto* complaint = std::get_if<std::string>(&opened)) {
    fmt::print(stderr, "screen-bench: {}\n", *complaint);
    return 1;
  }
  drive::Session& session = *std::get<std::unique_ptr<drive::Session>>(opened);

  session.run("wait 2000");
  std::vector<Row> rows{measure(session, "(after start-up)", 0, frames)};
  for (const std::string& scene : app::sceneNames()) {
    if (!only.empty() && std::ranges::find(only, scene) == only.end()) continue;
    const auto start = Clock::now();
    session.app().go(scene);
    const double buildMs = msSince(start);
    session.run("wait 2000");  // Past the change of scene.
    rows.push_back(measure(session, scene, buildMs, frames));
    if (showItems) fmt::print("{}\n", scene), printLargestItems(session.app().engine(), 30);
    if (scene.starts_with("src.unit.u_")) {
      // Into the thick of it, and a fresh show every five seconds keeps it there.
      celebrate();
      session.run("wait 3000");
      rows.push_back(measure(session, scene + " + celebration", 0, frames, [](int frame) {
        if (frame % 300 == 299) celebrate();
      }));
    }
  }

  fmt::print("{:<44} {:>9} {:>17} {:>19} {:>6} {:>6} {:>8} {:>8}\n", "screen, 960x640", "build ms", "app work p50/p99",
             "whole frame p50/p99", "fill", "calls", "RSS MiB", "tex MiB");
  for (const Row& row : rows) {
    fmt::print("{:<44} {:>9.2f} {:>8.3f} /{:>7.3f} {:>9.2f} /{:>8.2f} {:>6.2f} {:>6} {:>8} {:>8}\n", row.screen,
               row.buildMs, row.workP50, row.workP99, row.frameP50, row.frameP99, row.fill, row.drawCalls,
               row.residentMiB, row.textureMiB);
  }
  std::filesystem::remove_all(folder);
  return 0;
}
