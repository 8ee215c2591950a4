// screen-bench: for every scene of the table, the time to build it, the longest whole frame of the second that it
// comes in, the app's own work a frame (stepping and the draw list, no rasterising) and the whole frame on the
// headless renderer, at the 99th percentile, the pixels filled a frame against the screen's, and the memory held once
// it is in view. Each lesson is measured again in the thick of each of the heaviest shows a lesson puts on when a
// round is won. Every screen is measured at each size, the usual 960x640 and the wide 1386x640 of most phones; where a
// screen fills more than its budget, a line under it says what the fill is made of. Run from the release build.
//
//   screen-bench [--frames N] [--size WxH ...] [--items] [SCENE ...]
// N frames of each measure (600); the sizes (both of the above); the items that fill most on each screen; only the
// scenes named, when any are.
#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ranges>
#include <span>

#include "drive/session.hpp"
#include "endurance/memory.hpp"
#include "qox/interfaces/effects_feedback/fireworks.hpp"
#include "qox/interfaces/effects_feedback/pass_celebration.hpp"
#include "qox/interfaces/screenReferenceLine.hpp"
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

constexpr double kFillBudget = 4;  // Screens' worth of pixels a frame may fill.

struct Row {
  std::string screen;
  double buildMs = 0, changeMs = 0, workP50 = 0, workP99 = 0, frameP50 = 0, frameP99 = 0;
  double fill = 0, fillMost = 0;  // Pixels filled a frame over the screen's, at the 99th percentile and at most.
  int drawCalls = 0;
  std::size_t residentMiB = 0, textureMiB = 0;
  std::vector<std::pair<std::string, double>> madeOf;  // The fill of that frame by what drew it, largest first.
};

// What an item is, for adding up fill: a picture by its name without the number of its variant ("balloon_58.png"
// is a "balloon_*"), particles by theirs, anything else by its kind.
std::string partName(const platform::DrawItem& item) {
  const auto stem = [](std::string_view path) {
    path = path.substr(path.rfind('/') + 1);
    path = path.substr(0, path.find_first_of(".@"));
    const auto end = path.find_last_not_of("0123456789");
    return end != std::string_view::npos && end + 1 < path.size() ? std::string(path.substr(0, end + 1)) + "*"
                                                                  : std::string(path);
  };
  if (item.kind == platform::ItemKind::Particles) return "particles " + stem(item.particleTexture);
  if (const auto* image = item.fill ? std::get_if<platform::ImageFill>(item.fill) : nullptr) return stem(image->path);
  static constexpr const char* kKinds[] = {"rect", "rounded rect", "circle", "polygon", "line", "text", "particles"};
  return kKinds[int(item.kind)];
}

std::vector<std::pair<std::string, double>> fillParts(const platform::DrawList& list,
                                                      const platform::render::Renderer& renderer, double screenPixels) {
  const std::span<const double> fill = renderer.lastItemFill();
  std::map<std::string, double> byName;
  if (renderer.lastBackdropFill() > 0) byName["still backdrop"] = renderer.lastBackdropFill() / screenPixels;
  for (std::size_t i = 0; i < std::min(list.items.size(), fill.size()); ++i) {
    if (fill[i] > 0) byName[partName(list.items[i])] += fill[i] / screenPixels;
  }
  std::vector<std::pair<std::string, double>> parts(byName.begin(), byName.end());
  std::ranges::sort(parts, std::greater{}, &std::pair<std::string, double>::second);
  return parts;
}

// Lets the app run for a time as in view: a screen that is not drawn asks for its pictures only once it is drawn
// again, so a frame is drawn every third of a second, which keeps it asking at a twentieth of the time.
void pass(drive::Session& session, int ms) {
  for (int passed = 0; passed < ms; passed += 333) {
    session.run("wait 333");
    session.app().engine().draw();
    glFinish();
  }
}

// The longest of the whole frames drawn in a second: the first frames of a screen, as it comes in and pictures,
// glyphs and draw states are first made for it.
double longestFrame(drive::Session& session) {
  engine::Engine& engine = session.app().engine();
  double longest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const auto start = Clock::now();
    engine.step();
    engine.draw();
    glFinish();
    longest = std::max(longest, msSince(start));
  }
  return longest;
}

// Frames of the screen in view: the app's work alone, then whole frames drawn and finished by the GL.
Row measure(drive::Session& session, std::string screen, double buildMs, double changeMs, int frames) {
  engine::Engine& engine = session.app().engine();
  platform::render::Renderer& renderer = session.screen().graphics();
  std::vector<double> work, whole, fills;
  for (int frame = 0; frame < frames; ++frame) {
    const auto start = Clock::now();
    engine.step();
    engine.drawList();
    work.push_back(msSince(start));
  }
  const double screenPixels = double(session.app().engine().platform.screenPixels.width) *
                              double(session.app().engine().platform.screenPixels.height);
  double filled = 0;
  int drawCalls = 0;
  std::vector<std::pair<std::string, double>> madeOf;
  for (int frame = 0; frame < 5; ++frame) engine.step(), engine.draw(), glFinish();  // As in view: drawn before.
  for (int frame = 0; frame < frames; ++frame) {
    const auto start = Clock::now();
    engine.step();
    engine.draw();
    glFinish();
    whole.push_back(msSince(start));
    fills.push_back(renderer.lastFilledPixels() / screenPixels);
    if (renderer.lastFilledPixels() > filled) {
      filled = renderer.lastFilledPixels();
      madeOf = fillParts(engine.drawList(), renderer, screenPixels);  // The list just drawn.
    }
    drawCalls = std::max(drawCalls, renderer.lastDrawCalls());
  }
  const auto stats = nlohmann::json::parse(session.run("stats"));
  return {.screen = std::move(screen),
          .buildMs = buildMs,
          .changeMs = changeMs,
          .workP50 = percentile(work, 0.5),
          .workP99 = percentile(work, 0.99),
          .frameP50 = percentile(whole, 0.5),
          .frameP99 = percentile(whole, 0.99),
          .fill = percentile(fills, 0.99),
          .fillMost = filled / screenPixels,
          .drawCalls = drawCalls,
          .residentMiB = endurance::measureMemory().residentBytes >> 20,
          .textureMiB = stats["textureBytes"].get<std::size_t>() >> 20,
          .madeOf = std::move(madeOf)};
}

// The heaviest shows a lesson puts on when a round is won, one of each kind. A lesson puts on one at a time, and
// touches wait until it is over: while the bench keeps a show going, the next starts as the last one ends, with the
// last of its stars still in the air.
struct Show {
  const char* name;
  void (*start)();
};
void (*g_keptShow)() = nullptr;  // What starts again as it ends, while the bench keeps a show going.

void keepShowing() {
  if (g_keptShow) g_keptShow();
}

// The ring of characters with their star bursts, and a rocket of fireworks on every cycle of the first.
void celebrate() {
  const auto rocket = [] {
    qox::effectsFeedback_fireworks_2(engine::stage(), {.fireworksQuantitiy = 5, .fireworksRangeIndex = 15});
  };
  qox::effectsFeedback_pass_4(engine::stage(), {.onEachComplete = rocket, .onComplete = keepShowing});
}

// The rocket of sixteen explosions over the middle that closes the memory game.
void fireworks() {
  qox::effectsFeedback_fireworks_2(engine::stage(), {.fireworksQuantitiy = 16,
                                                     .fireworksRangeIndex = 15,
                                                     .startX = qox::centerX,
                                                     .endX = qox::centerX,
                                                     .endY = 210,
                                                     .onComplete = keepShowing});
}

constexpr Show kShows[] = {{" + celebration", celebrate}, {" + fireworks", fireworks}};

// The items of the screen's last frame that filled the most, largest first: where its fill goes.
void printLargestItems(engine::Engine& engine, const platform::render::Renderer& renderer, std::size_t count) {
  engine.draw();
  const platform::DrawList& list = engine.drawList();  // The list just drawn.
  const std::span<const double> fill = renderer.lastItemFill();
  const double screenPixels = engine.platform.screenPixels.width * engine.platform.screenPixels.height;
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < std::min(list.items.size(), fill.size()); ++i) order.push_back(i);
  std::ranges::sort(order, std::greater{}, [&](std::size_t i) { return fill[i]; });
  if (renderer.lastBackdropFill() > 0)
    fmt::print("  {:>8.2f} screens  the still backdrop\n", renderer.lastBackdropFill() / screenPixels);
  for (std::size_t i : order | std::views::take(count)) {
    const platform::DrawItem& item = list.items[i];
    fmt::print("  {:>8.2f} screens  item {} {} alpha {:.2f} at {:.0f},{:.0f} clip {} {}\n", fill[i] / screenPixels, i,
               partName(item), item.color.a, item.toContent.tx, item.toContent.ty, item.clip, item.effect);
  }
}

std::vector<Row> measureAll(int width, int height, int frames, const std::vector<std::string>& only, bool showItems) {
  const auto folder =
      std::filesystem::temp_directory_path() / fmt::format("fablewick-screen-bench-{}-{}", ::getpid(), width);
  auto opened = drive::Session::open({.dataFolder = folder.string(),
                                      .resourceFolder = platform::defaultResourceFolder(),
                                      .width = width,
                                      .height = height});
  if (auto* complaint = std::get_if<std::string>(&opened)) {
    fmt::print(stderr, "screen-bench: {}\n", *complaint);
    std::exit(1);
  }
  drive::Session& session = *std::get<std::unique_ptr<drive::Session>>(opened);
  const auto items = [&](const std::string& name) {
    if (showItems) fmt::print("{}, {}x{}\n", name, width, height);
    if (showItems) printLargestItems(session.app().engine(), session.screen().graphics(), 30);
  };

  pass(session, 2000);
  std::vector<Row> rows{measure(session, "(after start-up)", 0, 0, frames)};
  for (const std::string& scene : app::sceneNames()) {
    if (!only.empty() && std::ranges::find(only, scene) == only.end()) continue;
    const auto start = Clock::now();
    session.app().go(scene);
    const double buildMs = msSince(start);
    const double changeMs = longestFrame(session);
    pass(session, 1000);  // Past the change of scene.
    rows.push_back(measure(session, scene, buildMs, changeMs, frames));
    items(scene);
    if (scene.starts_with("src.unit.u_")) {
      for (const Show& show : kShows) {
        // Into the thick of it, kept there; what is left of the show is gone before the next is measured.
        g_keptShow = show.start;
        show.start();
        pass(session, 3000);
        rows.push_back(measure(session, scene + show.name, 0, 0, frames));
        items(scene + show.name);
        g_keptShow = nullptr;
        pass(session, 20000);
      }
    }
    // The prototype scenes that show the developers' reference lines leave them over every later screen, where no
    // child sees them: they are taken down before the next screen is measured.
    if (qox::g_layer_newScreenReferenceLine) {
      qox::g_layer_newScreenReferenceLine.remove();
      qox::g_layer_newScreenReferenceLine = {};
    }
  }
  std::filesystem::remove_all(folder);
  return rows;
}

void printTable(int width, int height, const std::vector<Row>& rows) {
  fmt::print("{:<44} {:>9} {:>10} {:>17} {:>19} {:>13} {:>6} {:>8} {:>8}\n",
             fmt::format("screen, {}x{}", width, height), "build ms", "change ms", "app work p50/p99",
             "whole frame p50/p99", "fill p99/max", "calls", "RSS MiB", "tex MiB");
  for (const Row& row : rows) {
    fmt::print("{:<44} {:>9.2f} {:>10.2f} {:>8.3f} /{:>7.3f} {:>9.2f} /{:>8.2f} {:>5.2f} /{:>5.2f} {:>6} {:>8} {:>8}\n",
               row.screen, row.buildMs, row.changeMs, row.workP50, row.workP99, row.frameP50, row.frameP99, row.fill,
               row.fillMost, row.drawCalls, row.residentMiB, row.textureMiB);
    if (row.fill <= kFillBudget) continue;
    std::string parts;
    for (const auto& [name, screens] : row.madeOf | std::views::take(6))
      parts += fmt::format("{}{} {:.2f}", parts.empty() ? "" : ", ", name, screens);
    fmt::print("    over {:.0f} screens; the fullest frame is made of: {}\n", kFillBudget, parts);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 600;  // Ten seconds of each screen, measured twice.
  std::vector<std::string> only;
  std::vector<std::pair<int, int>> sizes;
  bool showItems = false;
  for (int i = 1; i < argc; ++i) {
    int width = 0, height = 0;
    if (std::string_view(argv[i]) == "--frames" && i + 1 < argc) {
      frames = std::max(1, std::atoi(argv[++i]));
    } else if (std::string_view(argv[i]) == "--size" && i + 1 < argc &&
               std::sscanf(argv[++i], "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
      sizes.emplace_back(width, height);
    } else if (std::string_view(argv[i]) == "--items") {
      showItems = true;
    } else {
      only.emplace_back(argv[i]);
    }
  }
  if (sizes.empty()) sizes = {{960, 640}, {1386, 640}};
  std::vector<std::vector<Row>> tables;
  for (const auto& [width, height] : sizes) tables.push_back(measureAll(width, height, frames, only, showItems));
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (i > 0) fmt::print("\n");
    printTable(sizes[i].first, sizes[i].second, tables[i]);
  }
  return 0;
}
