#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "drive/session.hpp"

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
                                        .height = height_});
    if (auto* complaint = std::get_if<std::string>(&opened)) FAIL() << *complaint;
    session_ = std::move(std::get<std::unique_ptr<drive::Session>>(opened));
    run("wait 500");
  }
  void TearDown() override {
    session_.reset();
    std::filesystem::remove_all(folder_);
  }

  Json run(const std::string& command) {
    Json answer = Json::parse(session_->run(command));
    EXPECT_FALSE(answer.contains("error")) << command << ": " << answer.dump();
    for (const Json& sound : answer["sounds"]) sounds_.push_back(sound["file"]);
    return answer;
  }
  void wait(int ms) { run("wait " + std::to_string(ms)); }
  void enter(const std::string& scene) {
    run("goto " + scene);
    wait(1000);
  }
  std::string scene() { return run("wait 0")["scene"]; }

  // What is shown and listens, bottom first.
  std::vector<Json> touchable() {
    std::vector<Json> found;
    const Json shown = run("look");
    for (const Json& object : shown["objects"]) {
      if (object.value("touch", false)) found.push_back(object);
    }
    return found;
  }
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

  int width_ = 960, height_ = 640;

 private:
  std::filesystem::path folder_;
  std::unique_ptr<drive::Session> session_;
  std::vector<std::string> sounds_;
};
