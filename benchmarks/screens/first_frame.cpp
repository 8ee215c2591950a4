// first-frame: how long a fresh process takes to show its first finished frame in a real window, for the app and for
// a bare SDL window with the same OpenGL ES 2 context, timed alternately in the same run, and what each holds in memory
// then; and what the app holds once it has gone on to the hub and shown it for two seconds. The app's starts timed
// are second starts, after one first start that is shown apart. Needs a display (tools/bench starts a virtual one).
// Run from the release build.
#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "endurance/memory.hpp"
#include "engine/engine.hpp"
#include "launch_desktop.hpp"
#include "platform/desktop/gl_window.hpp"

extern char** environ;

namespace {

constexpr int kRuns = 9;  // Alternately, so that a busy moment of the machine falls on both.

long long monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// The moment the first frame is finished, and the memory then, for the parent to read.
int shown() {
  glFinish();
  fmt::print("{} {}\n", monotonicNs(), endurance::measureMemory().residentBytes >> 10);
  std::fflush(stdout);
  return 0;
}

// The same window and context the app gets, with nothing drawn but a clear.
int bareWindow() {
  auto opened = platform::GlWindow::open({.title = "bare"});
  if (auto* complaint = std::get_if<std::string>(&opened))
    return fmt::print(stderr, "first-frame: {}\n", *complaint), 1;
  glClearColor(0.2f, 0.5f, 0.8f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  std::get<std::unique_ptr<platform::GlWindow>>(opened)->present();
  return shown();
}

void printLine(std::string_view) {}

int appWindow(const char* dataFolder) {
  const platform::DesktopOptions options{.dataFolder = dataFolder, .resourceFolder = platform::defaultResourceFolder()};
  auto opened = launch::Desktop::open(options, 1, printLine);
  if (!std::holds_alternative<std::unique_ptr<launch::Desktop>>(opened)) return 1;
  launch::Desktop& desktop = *std::get<std::unique_ptr<launch::Desktop>>(opened);
  app::App& app = desktop.app();
  platform::Window& window = desktop.window();
  app.engine().applicationEvent(engine::ApplicationEvent::Start);
  window.poll();
  app.engine().step();
  app.engine().draw();
  window.present();
  shown();
  app.go("src.scene_fablewicks.scene_game_alphabet");
  for (int frame = 0; frame < 120; ++frame) {
    window.poll();
    app.engine().step();
    app.engine().draw();
    window.present();
  }
  glFinish();
  fmt::print("{}\n", endurance::measureMemory().residentBytes >> 10);
  return 0;
}

struct Shown {
  double ms = 0;
  long long residentKiB = 0;
  long long hubKiB = 0;  // The app's, on the hub.
};

// Starts this program again in `mode` and times it from the start to its first frame.
std::optional<Shown> timeChild(const char* self, const char* mode, const char* dataFolder) {
  int pipe[2];
  if (::pipe(pipe) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  char* const argv[] = {const_cast<char*>(self), const_cast<char*>(mode), const_cast<char*>(dataFolder), nullptr};
  const long long started = monotonicNs();
  pid_t child = 0;
  const int failed = posix_spawn(&child, self, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (failed) return std::nullopt;
  std::string told;
  char buffer[256];
  for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) told.append(buffer, std::size_t(got));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  long long at = 0, resident = 0, hub = 0;
  const int read = std::sscanf(told.c_str(), "%lld %lld %lld", &at, &resident, &hub);
  if (read < 2) return std::nullopt;
  return Shown{.ms = double(at - started) / 1e6, .residentKiB = resident, .hubKiB = read == 3 ? hub : 0};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "bare") return bareWindow();
  if (argc == 3 && std::string_view(argv[1]) == "app") return appWindow(argv[2]);

  const auto folder = std::filesystem::temp_directory_path() / fmt::format("fablewick-first-frame-{}", ::getpid());
  // What is timed is a child's second start: a first one, untimed, keeps the app's linked programs in its support
  // folder and fills the GL's own shader cache, which is this run's alone, so that what other programs or runs
  // left there counts for neither window.
  const auto glCache = folder.string() + "-gl-cache";
  ::setenv("MESA_SHADER_CACHE_DIR", glCache.c_str(), 1);
  const auto firstStart = timeChild("/proc/self/exe", "app", folder.c_str());
  if (!firstStart) {
    fmt::print(stderr, "first-frame: the app's first start showed no frame\n");
    return 1;
  }
  std::vector<Shown> bare, app;
  for (int run = 0; run < kRuns; ++run) {
    for (auto [mode, into] : {std::pair{"bare", &bare}, std::pair{"app", &app}}) {
      const auto shown = timeChild("/proc/self/exe", mode, folder.c_str());
      if (!shown) {
        fmt::print(stderr, "first-frame: the {} window showed no frame\n", mode);
        return 1;
      }
      into->push_back(*shown);
    }
  }
  std::filesystem::remove_all(folder);
  std::filesystem::remove_all(glCache);
  const auto median = [](std::vector<Shown> runs) {
    std::ranges::sort(runs, {}, &Shown::ms);
    return runs[runs.size() / 2];
  };
  const auto medianHub = [](std::vector<Shown> runs) {
    std::ranges::sort(runs, {}, &Shown::hubKiB);
    return runs[runs.size() / 2].hubKiB;
  };
  fmt::print("{:<28} {:>16} {:>10} {:>12}\n", "first frame, 960x640", "median of 9, ms", "RSS MiB", "on the hub");
  fmt::print("{:<28} {:>16.0f} {:>10} {:>12}\n", "the app's first start (one)", firstStart->ms,
             firstStart->residentKiB >> 10, firstStart->hubKiB >> 10);
  const Shown first = median(bare), second = median(app);
  fmt::print("{:<28} {:>16.0f} {:>10}\n", "bare SDL + GL window", first.ms, first.residentKiB >> 10);
  fmt::print("{:<28} {:>16.0f} {:>10} {:>12}\n", "the app, a second start", second.ms, second.residentKiB >> 10,
             medianHub(app) >> 10);
  fmt::print("{:<28} {:>16.2f} {:>10.2f} {:>12.2f}\n", "the app over the bare window", second.ms / first.ms,
             double(second.residentKiB) / double(first.residentKiB),
             double(medianHub(app)) / double(first.residentKiB));
  return 0;
}
