#include "endurance/toddler_run.hpp"

#include <fmt/core.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "endurance/child_process.hpp"
#include "endurance/leave_check.hpp"
#include "endurance/recorded_session.hpp"
#include "endurance/stored_progress.hpp"
#include "src/scene_other/gift_shop/scene_gift_shop.hpp"
#include "src/scene_table.hpp"

namespace endurance {
namespace {

constexpr std::size_t kScriptLinesShown = 60;

std::string endOfScript(const std::filesystem::path& file) {
  std::ifstream stream(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  const std::size_t first = lines.size() > kScriptLinesShown ? lines.size() - kScriptLinesShown : 0;
  std::string shown = first > 0 ? fmt::format("... {} lines before these\n", first) : "";
  for (std::size_t line = first; line < lines.size(); ++line) shown += lines[line] + "\n";
  return shown;
}

constexpr std::string_view kTill = "sounds/se/checkout_counter_.mp3";

bool isNothingStored(const ToddlerRun& run) {
  const auto fault = platform::parseWriteFault(run.failWrite);
  return fault && fault->nth == 1 && fault->count == platform::WriteFault::kEvery;
}

// Every file under the folder but the lock, by its path there, with its bytes.
std::map<std::string, std::string> bytesUnder(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (!entry->is_regular_file() || entry->path().filename() == "in-use.lock") continue;
    std::ifstream stream(entry->path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    files[std::filesystem::relative(entry->path(), folder).string()] = bytes.str();
  }
  return files;
}

struct Life {
  std::optional<std::string> fault;
  long events = 0;   // Spent before the app ended, or all it was given.
  double spent = 0;  // Gold spent in the gift shop, on stickers and throws.
};

// Gold falls only in the gift shop, by a price at a time: a sticker's, or a throw's at a monster of the catalogue
// (at most a few of them within one check's taps). Anything else, a counter written over with 0 among them, is lost.
bool isSpending(double fall, int most) { return fall > 0 && fall <= 300.0 * most && std::fmod(fall, 100) == 0; }

// One app from its start to its end: the first fault, or nothing.
Life live(const ToddlerRun& run, RecordedSession& app, Toddler& toddler, long events,
          const std::filesystem::path& documents, double gold) {
  std::string inView;
  bool isAlertOpen = false;
  double spent = 0;
  // Whether the gold in the documents now is what it was but for spending in the shop; it counts what was spent.
  const auto goldKept = [&](const std::string& after, bool inShop, int most) {
    const double now = goldIn(documents);
    const double fall = gold - now;
    gold = now;
    if (fall <= 0) return std::optional<std::string>();
    if (inShop && isSpending(fall, most)) {
      spent += fall;
      return std::optional<std::string>();
    }
    return std::optional(fmt::format("after {} in \"{}\", the gold fell by {} to {}", after, inView, fall, now));
  };
  for (long event = 1; event <= events; ++event) {
    const std::string command = toddler.next(inView, isAlertOpen);
    const nlohmann::json answer = app.run(command);
    if (run.meddle) run.meddle(documents, event);
    const bool wasInShop = inView == app::SceneGiftShop::kName;
    inView = answer["scene"];
    isAlertOpen = !answer["alert"].is_null();
    if (auto fault = faultIn(answer, command)) return {fault, event, spent};
    if (isNothingStored(run)) {
      for (const nlohmann::json& sound : answer["sounds"]) {
        if (sound["file"] == kTill)
          return {fmt::format("after \"{}\" in \"{}\", the till rang, yet nothing can be stored", command, inView),
                  event, spent};
      }
    }
    if (auto lost = goldKept(fmt::format("\"{}\"", command), wasInShop || inView == app::SceneGiftShop::kName, 1)) {
      return {lost, event, spent};
    }
    if (answer["quit"].get<bool>()) return {.events = event, .spent = spent};  // A tap found the exit: the next life.
    if (event % run.checkEvery != 0 && event != events) continue;
    for (const std::string& lift : toddler.liftAll()) app.run(lift);
    const LeaveCheck check = checkLeavable(app);
    if (run.knownTraps.contains(check.trappedIn)) {
      run.progress(fmt::format("a known trap in \"{}\" ends this life", check.trappedIn));
      return {.events = event, .spent = spent};
    }
    const bool checkedShop = inView == app::SceneGiftShop::kName;
    if (auto lost = goldKept("the leave check", checkedShop, 3)) return {lost, event, spent};
    if (check.fault || check.hasQuit) return {check.fault, event, spent};
  }
  return {.events = events, .spent = spent};
}

// What the life's stored files lost, against what it started with.
std::optional<std::string> lostIn(const std::filesystem::path& documents, const Progress& before, double spent) {
  const StoredProgress after = readProgress(documents);
  std::vector<std::string> faults = after.faults;
  for (std::string& fell : whatFell(before, after.progress, spent)) faults.push_back(std::move(fell));
  if (faults.empty()) return std::nullopt;
  return fmt::format("the stored files lost what was earned: {}", fmt::join(faults, "; "));
}

std::variant<long, ToddlerFault> playLife(const ToddlerRun& run, const SessionPlace& place,
                                          const std::vector<std::string>& scenes, long events,
                                          const std::string& name) {
  auto opened = RecordedSession::open(place);
  if (auto* complaint = std::get_if<std::string>(&opened)) return ToddlerFault{.what = *complaint};
  RecordedSession& app = *std::get<std::unique_ptr<RecordedSession>>(opened);
  run.progress(
      fmt::format("{}: {} events from \"{}\"; should it die, {}", name, events, place.homeScene, app.replay()));
  Toddler toddler(place.seed, scenes, run.habits);
  const std::filesystem::path documents = place.folder / "data" / "documents";
  const Progress before = readProgress(place.storedFiles / "documents").progress;
  Life life = live(run, app, toddler, events, documents, before.gold());
  if (!life.fault) {
    // Counted in the checked builds only: the optimised one reports none.
    const int staleCalls = app.run("stats")["staleCalls"].get<int>();
    if (staleCalls > 0) life.fault = fmt::format("{} calls through handles whose objects had gone", staleCalls);
  }
  if (!life.fault) life.fault = lostIn(documents, before, life.spent);
  if (!life.fault && isNothingStored(run) && bytesUnder(place.folder / "data") != bytesUnder(place.storedFiles)) {
    life.fault = "a stored file changed, appeared or went, though every write failed";
  }
  if (!life.fault) {
    run.progress(
        fmt::format("{}: {} events, {} gold spent in the shop, nothing else lost", name, life.events, life.spent));
    return life.events;
  }
  return ToddlerFault{.what = fmt::format("seed {}, {}: {}", run.seed, name, *life.fault),
                      .replay = app.replay(),
                      .script = endOfScript(app.script())};
}

// The same, in a child process; a death there is a fault like any other.
std::variant<long, ToddlerFault> playLifeApart(const ToddlerRun& run, const SessionPlace& place,
                                               const std::vector<std::string>& scenes, long events,
                                               const std::string& name) {
  const ChildEnd end = inChildProcess([&] {
    const auto played = playLife(run, place, scenes, events, name);
    if (const long* spent = std::get_if<long>(&played)) return nlohmann::json{{"events", *spent}}.dump();
    const ToddlerFault& fault = std::get<ToddlerFault>(played);
    return nlohmann::json{{"what", fault.what}, {"replay", fault.replay}, {"script", fault.script}}.dump();
  });
  if (!end.output) {
    return ToddlerFault{.what = fmt::format("seed {}, {}: the app {}", run.seed, name, end.death),
                        .replay = replayOf(place),
                        .script = endOfScript(scriptOf(place))};
  }
  const nlohmann::json told = nlohmann::json::parse(*end.output);
  if (told.contains("events")) return told["events"].get<long>();
  return ToddlerFault{.what = told["what"], .replay = told["replay"], .script = told["script"]};
}

}  // namespace

std::optional<ToddlerFault> playToddler(const ToddlerRun& run) {
  const std::vector<std::string> scenes = app::sceneNames();
  const long perLife = std::max(1L, run.eventsPerLife);
  long spent = 0;
  // Every scene is the first of some life; a life that quits early hands its events on to the next.
  for (long life = 0; spent < run.events || life < long(scenes.size()); ++life) {
    // Each life starts on the stored files of a child some weeks in, kept beside it so that a replay starts there too.
    const std::filesystem::path folder = run.folder / fmt::format("life-{}", life);
    storeWeeksOfProgress(folder / "stored" / "documents");
    const SessionPlace place{.folder = folder,
                             .resources = run.resources,
                             .seed = run.seed * 1000003 + std::uint64_t(life),
                             .homeScene = scenes.empty() ? "" : scenes[std::size_t(life) % scenes.size()],
                             .storedFiles = folder / "stored",
                             .failWrite = run.failWrite};
    const long events = std::clamp(run.events - spent, 1L, perLife);
    const std::string name = fmt::format("life {}", life + 1);
    auto played = run.eachLifeApart ? playLifeApart(run, place, scenes, events, name)
                                    : playLife(run, place, scenes, events, name);
    if (auto* fault = std::get_if<ToddlerFault>(&played)) return *fault;
    spent += std::get<long>(played);
    std::filesystem::remove_all(place.folder);
  }
  return std::nullopt;
}

}  // namespace endurance
