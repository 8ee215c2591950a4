#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "drive/look.hpp"
#include "drive/session.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "tests/play/consent_steps.hpp"

// The whole app in a fresh data folder, steered as a child would: by touches at what `look` shows.
class LessonPlay : public ::testing::Test {
 protected:
  using Json = nlohmann::json;
  static constexpr const char* kAside = "src.unit.u_00_00_0000";  // Somewhere to come back to.

  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("fablewick-play-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    auto opened = drive::Session::open({.dataFolder = (folder_ / "data").string(),
                                        .resourceFolder = std::getenv("FABLEWICK_RESOURCES"),
                                        .width = width_,
                                        .height = height_,
                                        .seed = seed_});
    if (auto* complaint = std::get_if<std::string>(&opened)) FAIL() << *complaint;
    session_ = std::move(std::get<std::unique_ptr<drive::Session>>(opened));
    settle();  // Through the splash, whose steps follow closely, to the first screen; the welcome has gone by then.
  }
  void TearDown() override {
    session_.reset();
    std::filesystem::remove_all(folder_);
  }
  // The app closed and started again on the same stored files: with the device's clock at `clock` seconds, and
  // `failWrite` (as the driver's --fail-write takes it) failing writes from the first on when given.
  void restart(std::int64_t clock, const std::string& failWrite = "") {
    session_.reset();
    platform::DesktopOptions options{.dataFolder = (folder_ / "data").string(),
                                     .resourceFolder = std::getenv("FABLEWICK_RESOURCES"),
                                     .width = width_,
                                     .height = height_,
                                     .seed = seed_,
                                     .clock = clock};
    if (!failWrite.empty()) options.failWrite = platform::parseWriteFault(failWrite);
    auto opened = drive::Session::open(options);
    if (auto* complaint = std::get_if<std::string>(&opened)) FAIL() << *complaint;
    session_ = std::move(std::get<std::unique_ptr<drive::Session>>(opened));
    sounds_.clear();
    settle();  // As at the start.
  }
  std::filesystem::path documents() const { return folder_ / "data" / "documents"; }
  drive::Session& session() { return *session_; }

  Json run(const std::string& command) {
    Json answer = Json::parse(session_->run(command));
    EXPECT_FALSE(answer.contains("error")) << command << ": " << answer.dump();
    for (const Json& sound : answer["sounds"]) sounds_.push_back(sound["file"]);
    return answer;
  }
  void wait(int ms) { run("wait " + std::to_string(ms)); }
  // Runs until the app waits for the child, after a touch, a back or a change of scene.
  // One frame first, in which what was just done begins.
  void settle() {
    wait(17);
    EXPECT_TRUE(run("settle 10000")["settled"].get<bool>()) << "the app never settled";
  }
  // The same, and until what plays on the stage above the scenes has ended too: a celebration that covers the screen,
  // or what a scene that has gone set off.
  void settleAll() {
    wait(17);
    EXPECT_TRUE(run("settle 30000 all")["settled"].get<bool>()) << "the stage never came to rest";
  }
  void enter(const std::string& scene) {
    run("goto " + scene);
    settle();  // The change and the scene's opening over.
  }
  std::string scene() { return run("wait 0")["scene"]; }

  // What is shown and listens, bottom first.
  std::vector<Json> touchable() { return drive::touchableIn(run("look")); }
  std::optional<Json> find(const std::function<bool(const Json&)>& matches) {
    const auto objects = touchable();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
      if (matches(*it)) return *it;
    }
    return std::nullopt;
  }
  std::optional<Json> findImage(const std::string& path) {
    return find([&](const Json& object) { return object.value("image", "") == path; });
  }
  bool showsText(const std::string& text) {
    const Json shown = run("look");
    for (const Json& object : shown["objects"]) {
      if (object.value("text", "") == text) return true;
    }
    return false;
  }
  // Shown, whether it listens or not.
  bool showsImage(const std::string& path) {
    const Json shown = run("look");
    for (const Json& object : shown["objects"]) {
      if (object.value("image", "") == path) return true;
    }
    return false;
  }

  static double midX(const Json& object) {
    return (object["box"][0].get<double>() + object["box"][2].get<double>()) / 2;
  }
  static double midY(const Json& object) {
    return (object["box"][1].get<double>() + object["box"][3].get<double>()) / 2;
  }
  void tap(const Json& object) { tapAt(midX(object), midY(object)); }
  void tapAt(double x, double y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    run("down " + at);
    run("up " + at);
  }
  // A lesson opened as a child opens it: the hub's train pushed along until its car shows and the car touched, then,
  // for a lesson of the unit menu, its card there. An advert that comes between is closed.
  void fromHub(const std::string& car, const std::string& card = "") {
    enter("src.scene_fablewicks.scene_game_alphabet");
    for (int drag = 0; drag < 12 && !findImage(car); ++drag) {
      run("down 800 300");
      for (int x = 760; x >= 520; x -= 40) run("move " + std::to_string(x) + " 300"), wait(16);
      wait(100);  // Held still before it lifts, so that the train moves by the drag alone and passes no car unseen.
      run("up 520 300");
      settle();  // Until the train has come to rest.
    }
    const auto found = findImage(car);
    ASSERT_TRUE(found) << car << " on the train";
    tapAt(midX(*found), (*found)["box"][1].get<double>() + 30);  // Above the scroll arrow.
    closeAdvert();
    if (card.empty()) return;
    const auto shown = findImage(card);
    ASSERT_TRUE(shown) << card << " in the unit menu";
    const Json& box = (*shown)["box"];
    tapAt(0.8 * box[0].get<double>() + 0.2 * box[2].get<double>(),
          midY(*shown));  // The last card reaches past the edge.
    closeAdvert();
  }
  void closeAdvert() {
    settle();  // The change of scene and the lesson's opening, or the advert's arrival.
    if (const auto close = find([](const Json& o) { return o.value("text", "") == "Close"; })) tap(*close), settle();
  }

  void back() {
    const auto button = findImage("qox/qox_images/btn_back_3.png");
    ASSERT_TRUE(button) << "no back button on " << scene();
    tap(*button);
  }

  // Sounds played since the last call.
  std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }

  std::string document(const std::string& name) const {
    std::ifstream file(folder_ / "data" / "documents" / name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  void writeDocument(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(folder_ / "data" / "documents");
    std::ofstream(folder_ / "data" / "documents" / name) << text;
  }
  double gold() const {
    const std::string text = document("p1_gold_inTheGame");
    return text.empty() ? 0 : std::stod(text);
  }
  long long heard(const std::string& word, const char* kind = "sound") const {
    const std::string text = document("recordWordEnglish_v1");
    if (text.empty()) return 0;
    const Json record = Json::parse(text);
    return record.contains(word) ? record[word].value(kind, 0LL) : 0;
  }

  // What keeps running: left after a visit, it would show here.
  Json running() {
    Json stats = run("stats");
    return {stats["objectCount"], stats["timers"], stats["tweens"], stats["frameListeners"]};
  }

  // The policy read to its end, its box ticked and Agree pressed, as a parent does on the first start.
  void agreeToPolicy() {
    const auto runHere = [this](const std::string& command) { return run(command); };
    for (int push = 0; push < 20 && !play::agreeButton(runHere); ++push) play::pushPolicy(runHere);
    const std::optional<Json> agree = play::agreeButton(runHere);
    ASSERT_TRUE(agree) << "Agree appears at the end of the policy";
    const std::optional<Json> tickBox = play::tickBoxBeside(runHere, *agree);
    ASSERT_TRUE(tickBox);
    tapAt(midX(*tickBox), midY(*tickBox));
    tapAt(midX(*agree), midY(*agree));
  }

  // The tracing board, as a finger finds and follows it.
  // The tracing board's touch points, in writing order: nearly clear circles, turned along their stroke.
  std::vector<Json> tracePoints() {
    std::vector<Json> points;
    for (const Json& object : touchable()) {
      if (object.value("shape", "") == "circle" && !object.contains("image") && object["alpha"] < 0.05) {
        points.push_back(object);
      }
    }
    return points;
  }

  // Drags through every point, lifting the finger where one stroke ends and the next begins elsewhere.
  void traceBoard() {
    const std::vector<Json> points = tracePoints();
    ASSERT_FALSE(points.empty());
    auto at = [](const Json& point) { return std::to_string(midX(point)) + " " + std::to_string(midY(point)); };
    run("down " + at(points.front()));
    for (std::size_t i = 1; i < points.size(); ++i) {
      if (std::hypot(midX(points[i]) - midX(points[i - 1]), midY(points[i]) - midY(points[i - 1])) > 30) {
        run("up " + at(points[i - 1]));
        wait(100);
        run("down " + at(points[i]));
      } else {
        run("move " + at(points[i]));
      }
      wait(60);  // A child's pace: the nib follows the finger.
    }
    run("up " + at(points.back()));
  }

  // The find-the-word quiz, as a child hears and sees it.
  struct Option {
    Json picture;
    std::string word;  // In key form; empty for a paint blob, which shows a colour word.
  };
  struct Question {
    std::string spoken;  // As its sound file names it.
    std::vector<Option> options;

    const Option& right() const {
      auto shows = [&](const Option& option) { return qox::wordKey(option.word) == spoken; };
      auto found = std::ranges::find_if(options, shows);
      if (found == options.end()) found = std::ranges::find_if(options, [](const Option& o) { return o.word.empty(); });
      return *found;
    }
    const Option& wrong() const {
      return *std::ranges::find_if(options, [&](const Option& option) { return &option != &right(); });
    }
  };

  // The word last spoken after "find", and the three pictures under the prompt.
  Question question() {
    Question asked;
    for (const std::string& sound : takeSounds()) {
      const std::string word = sound.substr(sound.rfind('_') + 1, sound.size() - sound.rfind('_') - 5);
      if (sound.starts_with("sounds/os/") && word != "find") asked.spoken = word;
    }
    const auto pictures = app::words::englishWordList().fun_getList_englishWordImageName_1to26();
    for (const Json& object : touchable()) {
      const std::string image = object.value("image", "");
      if (!image.starts_with("images/share/")) continue;
      Option option{.picture = object};
      for (const auto& [key, files] : pictures) {
        if (std::ranges::count(files, image.substr(13))) option.word = key;
      }
      asked.options.push_back(option);
    }
    return asked;
  }

  // Until the quiz has asked its next question: "find" heard since the last `question`, and the asking over. The
  // sounds are kept for `question`, which reads the word from them.
  bool waitForQuestion() {
    const auto isFind = [](const std::string& sound) { return sound.ends_with("_find.mp3"); };
    for (int tries = 0; tries < 40 && !std::ranges::any_of(sounds_, isFind); ++tries) wait(500);
    if (!std::ranges::any_of(sounds_, isFind)) return false;
    settle();
    return true;
  }

  int width_ = 960, height_ = 640;
  std::uint64_t seed_ = 1;  // Of the app's random source.

 private:
  std::filesystem::path folder_;
  std::unique_ptr<drive::Session> session_;
  std::vector<std::string> sounds_;
};
