// The screens no road of a normal run leads to, each opened by its name and played by touches: the title page, the
// older space home with its English menus, and the two scene templates. Every row uses the screen's controls and
// leaves it; nothing it asks for may be missing, and a second visit leaves no more running than the first.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "drive/session.hpp"
#include "src/scene_table.hpp"
#include "tests/play/settle_steps.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kAside = "src.unit.u_00_00_0000";  // Somewhere to come back to.
constexpr const char* kWelcome = "src.scene_other.scene_welcome";
constexpr const char* kHome = "src.scene_home";
constexpr const char* kSubject = "src.scene_subject.scene_subject_english";
constexpr const char* kTheme = "src.scene_theme.scene_english_theme";
constexpr const char* kBackIcon = "qox/qox_images/btn_back_3.png";

class OlderScreens;
struct Row {
  const char* scene;
  std::function<void(OlderScreens&)> use;  // Opens the scene, plays it and leaves it.
  bool isRemoved;                          // Nothing of it stays once it has been left.
  std::vector<const char*> keptOnTheWay;   // Scenes it leads to that stay in memory.
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.scene; }

class OlderScreens : public ::testing::TestWithParam<Row> {
 public:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / fmt::format("fablewick-older-{}", ::getpid());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "data" / "support");
    std::ofstream(folder_ / "data" / "support" / "privacyPolicy") << "agree";
    auto opened = drive::Session::open({.dataFolder = (folder_ / "data").string(),
                                        .resourceFolder = std::getenv("FABLEWICK_RESOURCES"),
                                        .homeScene = kAside});
    if (auto* complaint = std::get_if<std::string>(&opened)) FAIL() << *complaint;
    session_ = std::move(std::get<std::unique_ptr<drive::Session>>(opened));
    play::arriveAt(commands_, kAside);
  }
  void TearDown() override {
    session_.reset();
    fs::remove_all(folder_);
  }

  // Every answer is checked: nothing the screens ask for may be missing.
  json run(const std::string& command) {
    json answer = json::parse(session_->run(command));
    EXPECT_FALSE(answer.contains("error")) << command << ": " << answer.dump();
    EXPECT_TRUE(answer["missing"].empty()) << command << ": " << answer["missing"].dump();
    for (const json& sound : answer["sounds"]) sounds_.push_back(sound["file"]);
    return answer;
  }
  void wait(int ms) { run(fmt::format("wait {}", ms)); }
  void settle() { play::settle(commands_); }
  std::string scene() { return run("wait 0")["scene"]; }
  void enter(const std::string& name) {
    run("goto " + name);
    settle();
  }
  std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }

  std::optional<json> find(const std::function<bool(const json&)>& matches) {
    const json shown = run("look");
    for (auto it = shown["objects"].rbegin(); it != shown["objects"].rend(); ++it) {
      if (matches(*it)) return *it;
    }
    return std::nullopt;
  }
  std::optional<json> image(const std::string& path) {
    return find([&](const json& object) { return object.value("image", "") == path && object.value("touch", false); });
  }
  bool shows(const std::string& text) {
    return find([&](const json& object) { return object.value("text", "") == text; }).has_value();
  }
  static std::string at(const json& object, double dx = 0) {
    const json& box = object["box"];
    return fmt::format("{} {}", (box[0].get<double>() + box[2].get<double>()) / 2 + dx,
                       (box[1].get<double>() + box[3].get<double>()) / 2);
  }
  void tap(const std::string& path) {
    const std::optional<json> found = image(path);
    ASSERT_TRUE(found) << path << " is not on " << scene();
    run("down " + at(*found));
    run("up " + at(*found));
  }
  // A tap, and then until the app has come to rest.
  void press(const std::string& path) {
    tap(path);
    settle();
  }
  // A finger that starts on the picture and drags sideways 150 before it lifts there, and the app comes to rest.
  void drag(const std::string& path) {
    const std::optional<json> found = image(path);
    ASSERT_TRUE(found) << path << " is not on " << scene();
    run("down " + at(*found));
    for (int step = 1; step <= 5; ++step) run("move " + at(*found, -30 * step)), wait(16);
    run("up " + at(*found, -150));
    settle();
  }
  void slideBack() {
    run("down 99 66");
    for (int x = 110; x <= 480; x += 20) run(fmt::format("move {} 66", x)), wait(16);
    run("up 480 66");
  }
  // The app-wide question of the back key, or a screen's own: its message, closed with NO.
  std::string askedOnExit(const std::string& command) {
    const json asked = run(command);
    if (!asked["alert"].is_object()) return "";
    std::string said = asked["alert"]["title"].get<std::string>() + "|" + asked["alert"]["message"].get<std::string>();
    run("answer NO");
    return said;
  }

  json running() {
    // A fixed time, not a settle: what still runs is counted once the screens' timers, some further off than a settle
    // waits for, have run out.
    wait(3000);
    const json stats = run("stats");
    return {stats["objectCount"], stats["timers"], stats["tweens"], stats["frameListeners"], stats["loadedSounds"]};
  }

 private:
  fs::path folder_;
  std::unique_ptr<drive::Session> session_;
  std::vector<std::string> sounds_;
  std::function<json(const std::string&)> commands_ = [this](const std::string& command) { return run(command); };
};

void playWelcome(OlderScreens& play) {
  app::goToScene(kWelcome, {.homeScene = kAside, .welcomeSceneTitle = "Fablewick"});
  play.settle();
  play.tap("images/share/book_8.png");
  EXPECT_TRUE(play.shows("No record."));
  EXPECT_EQ(play.scene(), kWelcome);

  play.press("qox/qox_images/gift_6.png");
  play.press("qox/qox_images/x.png");  // The grown-ups' gate, closed.
  EXPECT_FALSE(play.image("qox/qox_images/x.png"));

  EXPECT_EQ(play.askedOnExit("key back"), "Title|Exit App!?") << "the key presses the page's own button";
  play.settle();
  play.takeSounds();
  play.press("qox/qox_images/arrow_43.png");
  EXPECT_EQ(play.scene(), kAside);
  EXPECT_EQ(play.takeSounds().front(), "sounds/se/bell_m_2.mp3");
}

void playSpaceHome(OlderScreens& play) {
  play.enter(kHome);
  play.press("images/share/camera_1.png");
  EXPECT_EQ(play.scene(), kHome) << "the camera only lights its frame";
  EXPECT_EQ(play.askedOnExit("key back"), "|Exit App?") << "nothing is published for the key";
  play.press("images/share/ufo_3.png");
  EXPECT_EQ(play.scene(), kSubject);
}

void playSubjectMenu(OlderScreens& play) {
  play.enter(kSubject);
  play.drag("images/share/classroom_students_1.png");
  EXPECT_EQ(play.scene(), kSubject) << "a drag opens no bubble";
  play.press("images/share/girl_boy_learn_2.png");
  EXPECT_EQ(play.scene(), kTheme);
}

void playThemeMenu(OlderScreens& play) {
  play.enter(kTheme);
  play.press("images/share/abc_2.png");
  EXPECT_TRUE(play.shows("Temporary closed!"));
  EXPECT_EQ(play.scene(), kTheme);
  play.press(kBackIcon);
  EXPECT_EQ(play.scene(), kSubject);
}

void playTemplate(OlderScreens& play) {
  play.enter("src.scene_");
  play.takeSounds();
  play.run("key back");
  play.settle();
  EXPECT_EQ(play.scene(), "src.scene_") << "the key gives the slide button's press and confirms nothing";
  EXPECT_EQ(play.takeSounds(), std::vector<std::string>{"sounds/se/select10.mp3"});
  play.slideBack();
  play.settle();
  EXPECT_EQ(play.scene(), kAside);
}

void playOldTemplate(OlderScreens& play) {
  play.enter("src.scene_old");
  EXPECT_EQ(play.askedOnExit("key back"), "|Exit App?");
  play.press(kBackIcon);
  EXPECT_EQ(play.scene(), kHome);
  EXPECT_TRUE(play.shows("480")) << "the screen reference lines stay";
}

TEST_P(OlderScreens, OpensPlaysAndLeavesNothingBehindASecondVisit) {
  const Row& row = GetParam();
  for (const char* kept : row.keptOnTheWay) enter(kept);
  enter(kAside);
  const json before = running();
  row.use(*this);
  enter(kAside);
  const json once = running();
  if (row.isRemoved) {
    EXPECT_EQ(once, before) << "objects, timers, tweens, frame listeners, sounds";
  }
  row.use(*this);
  enter(kAside);
  EXPECT_EQ(running(), once) << "objects, timers, tweens, frame listeners, sounds";
}

INSTANTIATE_TEST_SUITE_P(
    Each, OlderScreens,
    ::testing::Values(Row{kWelcome, playWelcome, false, {}}, Row{kHome, playSpaceHome, false, {kSubject}},
                      Row{kSubject, playSubjectMenu, false, {}}, Row{kTheme, playThemeMenu, true, {kSubject}},
                      Row{"src.scene_", playTemplate, true, {}}, Row{"src.scene_old", playOldTemplate, false, {kHome}}),
    [](const ::testing::TestParamInfo<Row>& info) {
      std::string name = info.param.scene;
      std::ranges::replace(name, '.', '_');
      return name;
    });

}  // namespace
