// Every screen of the app's everyday road, at three screen shapes, as it opens and after a few plays: the touchable
// objects whose taps another takes, the texts cut by the screen or by their board, and the texts too faint to read.
// What is found now is listed in findings.txt with a reason; the check fails on a finding the list lacks, and on a
// listed finding that no longer occurs, so that the list only shrinks as screens are mended.
#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "drive/session.hpp"
#include "endurance/stored_progress.hpp"
#include "layout/layout_core.hpp"
#include "platform/desktop/render/png.hpp"
#include "play/consent_steps.hpp"

namespace layout {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The short names the list speaks of screens by.
const std::map<std::string, std::string, std::less<>>& screenNames() {
  static const std::map<std::string, std::string, std::less<>> names = {
      {"src.scene_privacyPolicy", "consent"},
      {"src.scene_fablewicks.scene_game_alphabet", "hub"},
      {"src.unit.mu_01_05_0001", "unit-menu"},
      {"src.unit.u_01_05_0010", "word-explorer"},
      {"src.unit.u_01_05_0011", "find-the-word"},
      {"src.unit.u_01_05_0101", "alphabet-tracing"},
      {"src.unit.u_01_05_0102", "letter-link"},
      {"src.unit.u_01_05_0103", "balloon-pop"},
      {"src.unit.u_01_05_0104", "balloon-cards"},
      {"src.unit.u_01_05_0105", "memory-pairs"},
      {"src.unit.u_01_05_0106", "spell-reveal"},
      {"src.unit.u_01_05_0107", "beach-words"},
      {"src.unit.u_01_05_0108", "connect-pairs"},
      {"src.scene_fablewicks.scene_learn_record", "record-book"},
      {"src.scene_other.scene_gift_shop", "gift-shop"},
      {"src.scene_other.scene_setting", "parents-settings"},
      {"src.scene_other.scene_setPassword", "parents-password"},
      {"src.scene_other.scene_eyeCare", "parents-eye-care"},
  };
  return names;
}

struct Row {
  std::string screen, shape, kind, object, figures, moment;
};

// The app at one screen shape, played on one data folder, judged at every moment that matters.
class Walk {
 public:
  Walk(int width, int height, fs::path folder)
      : width_(width), height_(height), shape_(fmt::format("{}x{}", width, height)), folder_(std::move(folder)) {
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "data");
  }
  ~Walk() {
    session_.reset();
    fs::remove_all(folder_);
  }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  fs::path data() const { return folder_ / "data"; }
  const std::string& shape() const { return shape_; }
  const std::map<std::string, Row>& found() const { return found_; }

  // A new life of the app on the same stored files; it waits out the splash.
  void start() {
    session_.reset();  // One app at a time.
    auto opened = drive::Session::open({.dataFolder = data().string(),
                                        .resourceFolder = std::getenv("FABLEWICK_RESOURCES"),
                                        .width = width_,
                                        .height = height_});
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<drive::Session>>(opened)) << std::get<std::string>(opened);
    session_ = std::move(std::get<std::unique_ptr<drive::Session>>(opened));
    run("wait 4500");
  }
  void open(const std::string& scene) {
    start();
    run("goto " + scene);
    run("wait 1500");
  }

  json run(const std::string& command) {
    json answer = json::parse(session_->run(command));
    EXPECT_FALSE(answer.contains("error")) << command << ": " << answer["error"];
    return answer;
  }
  void wait(int ms) { run(fmt::format("wait {}", ms)); }
  std::string screen() {
    const std::string scene = run("wait 0")["scene"];
    const auto named = screenNames().find(scene);
    return named == screenNames().end() ? scene : named->second;
  }

  // The topmost shown object that matches.
  std::optional<json> find(const std::function<bool(const json&)>& matches) {
    const json objects = run("look")["objects"];
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
      if (matches(*it)) return *it;
    }
    return std::nullopt;
  }
  std::optional<json> findText(const std::string& text) {
    return find([&](const json& object) { return object.value("text", "") == text; });
  }
  std::optional<json> findImage(const std::string& path) {
    return find([&](const json& object) { return object.value("image", "") == path; });
  }
  void tap(const std::optional<json>& object, int ms = 1500) {
    if (!object) return;
    const json& box = (*object)["box"];
    const double x = (box[0].get<double>() + box[2].get<double>()) / 2;
    const double y = (box[1].get<double>() + box[3].get<double>()) / 2;
    run(fmt::format("down {} {}", x, y));
    run(fmt::format("up {} {}", x, y));
    wait(ms);
  }
  // The touchable piece nearest the middle of the screen, other than the back button and whole layers.
  void tapNearTheMiddle() {
    const json seen = run("look");
    const json& screen = seen["screen"];
    const double midX = (screen[0].get<double>() + screen[2].get<double>()) / 2;
    const double midY = (screen[1].get<double>() + screen[3].get<double>()) / 2 + 40;
    std::optional<json> nearest;
    double best = 1e9;
    for (const json& object : seen["objects"]) {
      if (!object.contains("takers") || object.value("image", "").ends_with("btn_back_3.png")) continue;
      const json& box = object["box"];
      if (box[2].get<double>() - box[0].get<double>() > 700) continue;
      const double distance = std::hypot((box[0].get<double>() + box[2].get<double>()) / 2 - midX,
                                         (box[1].get<double>() + box[3].get<double>()) / 2 - midY);
      if (distance < best) best = distance, nearest = object;
    }
    tap(nearest, 2500);
  }
  void drag(double x, double fromY, double toY) {
    run(fmt::format("down {} {}", x, fromY));
    for (int step = 1; step <= 10; ++step) {
      run(fmt::format("move {} {}", x, fromY + (toY - fromY) * step / 10));
      wait(16);
    }
    run(fmt::format("up {} {}", x, toY));
    wait(1500);
  }

  // Judges the frame in view: what is found is kept under the screen's name, with the first moment it was seen at.
  void judge(const std::string& moment, const std::string& view = "") {
    const std::string screen = this->screen() + view;
    const std::vector<Thing> before = thingsOf(run("look")["objects"]);
    wait(50);  // What moves in this while is in play, not laid out.
    const json seen = run("look");
    const json& edge = seen["screen"];
    const Box bounds{edge[0].get<double>(), edge[1].get<double>(), edge[2].get<double>(), edge[3].get<double>()};
    const fs::path file = folder_ / "backdrop.png";
    run("backdrop " + file.string());
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = platform::png::decode(bytes);
    ASSERT_TRUE(std::holds_alternative<platform::png::Pixels>(decoded)) << std::get<std::string>(decoded);
    auto& pixels = std::get<platform::png::Pixels>(decoded);
    const Picture backdrop{pixels.width, pixels.height, std::move(pixels.rgba)};

    std::vector<Thing> things = thingsOf(seen["objects"]);
    markMoving(things, before);
    pictures_.findFaces(things);
    std::vector<Finding> findings = stolenTouches(things, bounds, &pictures_);
    for (auto& more : {cutTexts(things, bounds), faintTexts(things, backdrop, bounds)}) {
      findings.insert(findings.end(), more.begin(), more.end());
    }
    for (const Finding& finding : findings) {
      found_.try_emplace(keyOf(screen, shape_, finding.kind, finding.object),
                         Row{screen, shape_, finding.kind, finding.object, finding.figures, moment});
    }
  }

 private:
  int width_, height_;
  std::string shape_;
  fs::path folder_;
  std::unique_ptr<drive::Session> session_;
  std::map<std::string, Row> found_;
  Pictures pictures_{[](const std::string& path) -> std::optional<Picture> {
    std::ifstream in(fs::path(std::getenv("FABLEWICK_RESOURCES")) / path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = platform::png::decode(bytes);
    if (!std::holds_alternative<platform::png::Pixels>(decoded)) {
      // Any picture that cannot be read is judged by its box, but a framed board must be read to find its face.
      if (isFramedBoard(path))
        ADD_FAILURE() << "the board " << path << " cannot be read: " << std::get<std::string>(decoded);
      return std::nullopt;
    }
    auto& pixels = std::get<platform::png::Pixels>(decoded);
    return Picture{pixels.width, pixels.height, std::move(pixels.rgba)};
  }};
};

// A first start: the policy as it opens and read to its end, then the hub, its menu's book and the parents' gate.
void walkStart(Walk& walk) {
  walk.start();
  walk.judge("opening");
  const play::RunCommand run = [&](const std::string& command) { return walk.run(command); };
  for (int push = 0; push < 20 && !play::agreeButton(run); ++push) play::pushPolicy(run);
  const std::optional<json> agree = play::agreeButton(run);
  ASSERT_TRUE(agree) << "the policy has no Agree";
  walk.tap(play::tickBoxBeside(run, *agree), 300);
  walk.judge("read to its end");
  walk.tap(agree, 3000);

  walk.judge("opening");
  walk.wait(20000);
  walk.judge("the scenery gone by");
  walk.tap(walk.findImage("images/share/book_8.png"), 300);
  walk.judge("the book pressed with no record");
  walk.wait(1500);
  walk.tap(walk.findImage("images/share/girl_eye_care_1.png"));
  walk.judge("opening", "/parents-gate");
  for (const char digit : std::string_view("12"))
    walk.tap(walk.findImage(fmt::format("qox/qox_images/num_7_{}.png", digit)), 300);
  walk.judge("two digits typed", "/parents-gate");
}

// A lesson as it opens, a while later, and after a tap on the piece nearest the middle; the letter board also with
// a letter open.
void walkLesson(Walk& walk, const std::string& scene) {
  walk.open(scene);
  const std::string name = walk.screen();
  walk.judge("opening");
  walk.wait(5000);
  walk.judge("later");
  if (scene == "src.unit.u_01_05_0101") {
    walk.tap(walk.findImage("qox/qox_images/az_u_6_1.png"), 3500);
    walk.judge("the letter A open", "/letter");
    return;
  }
  walk.tapNearTheMiddle();
  if (walk.screen() == name) walk.judge("after a tap");
}

void walkLessons(Walk& walk) {
  for (const auto& [scene, name] : screenNames()) {
    if (scene.starts_with("src.unit.")) walkLesson(walk, scene);
  }
}

// The record book, the gift shop's pages and chest, and the parents' screens.
void walkRooms(Walk& walk) {
  walk.open("src.scene_fablewicks.scene_learn_record");
  walk.judge("opening");
  walk.tapNearTheMiddle();
  if (walk.screen() == "record-book") walk.judge("after a tap");

  walk.open("src.scene_other.scene_gift_shop");
  walk.judge("opening");
  walk.tap(walk.findImage("images/share/treasure_chest_11.png"));
  walk.judge("the chest opened");
  walk.open("src.scene_other.scene_gift_shop");
  walk.tap(walk.findText("STICKER"));
  walk.judge("opening", "/stickers");
  walk.tap(walk.findText("MONSTER"));
  walk.judge("opening", "/monsters");

  walk.open("src.scene_other.scene_setting");
  walk.judge("opening");
  for (int push = 0; push < 6; ++push) walk.drag(480, 500, 140);
  walk.judge("scrolled to its end");
  walk.tap(walk.findText("Settings"), 700);
  walk.judge("opening", "/options");

  walk.open("src.scene_other.scene_setPassword");
  walk.judge("opening");
  for (const char digit : std::string_view("1234567"))
    walk.tap(walk.findImage(fmt::format("qox/qox_images/num_7_{}.png", digit)), 300);
  walk.judge("seven digits typed");

  walk.open("src.scene_other.scene_eyeCare");
  walk.judge("opening");
  walk.tap(walk.findText("--"), 700);
  walk.judge("eye care turned on");
}

struct Part {
  const char* name;
  std::function<void(Walk&)> walk;
  bool isFirstStart;
};

const std::vector<Part>& parts() {
  static const std::vector<Part> all = {
      {"start", walkStart, true}, {"lessons", walkLessons, false}, {"rooms", walkRooms, false}};
  return all;
}

// The screens a part of the walk owns, for telling which listed findings it answers for.
std::set<std::string> ownedBy(const std::string& part) {
  std::set<std::string> owned;
  for (const auto& [scene, name] : screenNames()) {
    const bool isStart = name == "consent" || name == "hub";
    const bool isLesson = scene.starts_with("src.unit.");
    if ((part == "start" && isStart) || (part == "lessons" && isLesson) || (part == "rooms" && !isStart && !isLesson)) {
      owned.insert(name);
    }
  }
  return owned;
}
bool owns(const std::set<std::string>& owned, const std::string& screen) {
  return owned.contains(screen.substr(0, screen.find('/')));
}

fs::path listPath() { return fs::path(FABLEWICK_SOURCE_DIR) / "tests" / "layout" / "findings.txt"; }

std::string readList() {
  std::ifstream in(listPath());
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Whether this run writes what it finds into the list rather than judging against it.
bool isWriting() {
  const char* write = std::getenv("FABLEWICK_LAYOUT_WRITE");
  return write && std::string_view(write) == "1";
}

// The list with the lines one shape and part answer for made what was found: a line still found keeps its reason,
// a new one is "open" and one no longer found goes. The other entries' lines, the remarks at the head and any line
// the list cannot read stay as they are. The entries run at once, so each holds a lock on the file while it reads
// and rewrites it in place.
void writeList(const std::string& shape, const std::set<std::string>& owned, const std::map<std::string, Row>& found) {
  const int file = ::open(listPath().c_str(), O_RDWR);
  ASSERT_GE(file, 0) << "cannot open " << listPath();
  ASSERT_EQ(::flock(file, LOCK_EX), 0);
  std::string text;
  char chunk[65536];
  for (ssize_t got; (got = ::read(file, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(got));

  std::vector<std::string> complaints;
  const std::vector<Listed> listed = parseList(text, complaints);
  std::map<std::string, std::string> reasons;  // Of this entry's listed lines, by key.
  std::set<int> replaced;                      // Their line numbers.
  for (const Listed& one : listed) {
    if (one.shape == shape && owns(owned, one.screen)) reasons[one.key()] = one.reason, replaced.insert(one.line);
  }
  std::string head;
  std::vector<std::string> lines;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (lines.empty() && (line.starts_with('#') || line.empty())) {
      head += line + "\n";
    } else if (!replaced.contains(number) && !line.empty()) {
      lines.push_back(line);
    }
  }
  for (const auto& [key, row] : found) {
    const auto reason = reasons.find(key);
    lines.push_back(key + " | " + (reason == reasons.end() ? "open" : reason->second));
  }
  std::ranges::sort(lines);
  std::string written = head;
  for (const std::string& line : lines) written += line + "\n";
  EXPECT_EQ(::ftruncate(file, 0), 0);
  EXPECT_EQ(::pwrite(file, written.data(), written.size(), 0), static_cast<ssize_t>(written.size()));
  ::close(file);
}

std::string table(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  std::string out;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) line += fmt::format("{:<{}}  ", row[i], widths[i]);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

using Shape = std::pair<int, int>;
class ScreensLayout : public ::testing::TestWithParam<std::tuple<Shape, int>> {};

TEST_P(ScreensLayout, FindsOnlyWhatTheListHolds) {
  const auto [size, partIndex] = GetParam();
  const Part& part = parts()[partIndex];
  const std::string partName = fmt::format("{}x{} {}", size.first, size.second, part.name);
  Walk walk(size.first, size.second,
            fs::temp_directory_path() /
                fmt::format("fablewick-layout-{}-{}x{}-{}", ::getpid(), size.first, size.second, part.name));
  fs::create_directories(walk.data() / "support");
  fs::create_directories(walk.data() / "documents");
  if (!part.isFirstStart) {
    std::ofstream(walk.data() / "support" / "privacyPolicy") << "agree";
    endurance::storeWeeksOfProgress(walk.data() / "documents");
  }
  part.walk(walk);
  if (HasFatalFailure()) return;
  const std::set<std::string> owned = ownedBy(part.name);
  std::vector<std::string> complaints;
  const std::vector<Listed> listed = parseList(readList(), complaints);
  for (const std::string& complaint : complaints) ADD_FAILURE() << "findings.txt: " << complaint;
  std::set<std::string> expected;
  for (const Listed& one : listed) {
    if (one.shape == walk.shape() && owns(owned, one.screen)) expected.insert(one.key());
  }

  std::vector<std::vector<std::string>> rows = {{"screen", "shape", "kind", "object", "figures", "seen at", ""}};
  std::vector<std::string> added, gone;
  for (const auto& [key, row] : walk.found()) {
    const bool isListed = expected.contains(key);
    if (!isListed) added.push_back(key);
    rows.push_back({row.screen, row.shape, row.kind, row.object, row.figures, row.moment, isListed ? "" : "NEW"});
  }
  for (const std::string& key : expected) {
    if (!walk.found().contains(key)) gone.push_back(key);
  }
  for (const std::string& key : gone) rows.push_back({key, "", "", "", "", "", "GONE"});
  fmt::print("{}", table(rows));
  if (isWriting()) {
    writeList(walk.shape(), owned, walk.found());
    fmt::print("findings.txt: {} lines of {} written, {} new, {} gone\n", walk.found().size(), partName, added.size(),
               gone.size());
    return;
  }
  for (const std::string& key : added) ADD_FAILURE() << "a new finding, to mend or list in findings.txt: " << key;
  for (const std::string& key : gone) ADD_FAILURE() << "mended: delete its line from findings.txt: " << key;
}

std::string partName(const ::testing::TestParamInfo<std::tuple<Shape, int>>& info) {
  const auto [size, part] = info.param;
  return fmt::format("{}x{}_{}", size.first, size.second, parts()[part].name);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreensLayout,
                         ::testing::Combine(::testing::Values(Shape{960, 640}, Shape{1386, 640}, Shape{960, 720}),
                                            ::testing::Values(0, 1, 2)),
                         partName);

}  // namespace
}  // namespace layout
