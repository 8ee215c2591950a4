#pragma once

// The app past its start flow, steered as a parent would: things are found by their picture or text and touched.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "drive/session.hpp"
#include "tests/play/settle_steps.hpp"

namespace play {

namespace fs = std::filesystem;
using nlohmann::json;

class ParentsPlay : public ::testing::Test {
 public:
  ~ParentsPlay() override { fs::remove_all(folder); }

 protected:
  ParentsPlay() : folder(fs::temp_directory_path() / fmt::format("fablewick-parents-{}", ::getpid())) {
    fs::create_directories(documents());
    fs::create_directories(folder / "data" / "support");
    std::ofstream(folder / "data" / "support" / "privacyPolicy") << "agree";
  }

  fs::path documents() const { return folder / "data" / "documents"; }
  void put(std::string_view name, std::string_view bytes) const { std::ofstream(documents() / name) << bytes; }
  std::optional<std::string> contents(std::string_view name) const {
    std::ifstream file(documents() / name);
    if (!file) return std::nullopt;
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }

  // Starts the app on a screen of that many pixels and opens the scene once the splash has gone.
  void open(std::string_view scene, int width = 960, int height = 640) {
    session.reset();  // One app at a time: a new one sets the library's globals afresh.
    platform::DesktopOptions options{.dataFolder = (folder / "data").string(),
                                     .resourceFolder = std::getenv("FABLEWICK_RESOURCES"),
                                     .width = width,
                                     .height = height,
                                     .homeScene = "src.unit.u_00_00_0000"};
    auto opened = drive::Session::open(options);
    if (auto* complaint = std::get_if<std::string>(&opened)) FAIL() << *complaint;
    session = std::move(std::get<std::unique_ptr<drive::Session>>(opened));
    arriveAt(options.homeScene);
    run(fmt::format("goto {}", scene));
    settle();
  }

  json settle() { return play::settle(commands); }
  void arriveAt(std::string_view scene) { play::arriveAt(commands, scene); }

  json run(const std::string& command) {
    json answer = json::parse(session->run(command));
    for (const json& sound : answer["sounds"]) sounds.push_back(sound["file"]);
    return answer;
  }
  std::string scene() { return run("wait 0")["scene"]; }

  // The box of the first shown object that `matches`, if any.
  template <class Match>
  std::optional<json> find(Match matches) {
    const json seen = run("look");
    for (const json& object : seen["objects"]) {
      if (matches(object)) return object["box"];
    }
    return std::nullopt;
  }
  std::optional<json> findText(std::string_view text) {
    return find([text](const json& object) { return object.value("text", "") == text; });
  }
  // The lowest of the shown texts that read so.
  std::optional<json> findLowestText(std::string_view text) {
    std::optional<json> lowest;
    const json seen = run("look");
    for (const json& object : seen["objects"]) {
      if (object.value("text", "") == text && (!lowest || midY(object["box"]) > midY(*lowest))) lowest = object["box"];
    }
    return lowest;
  }
  std::optional<json> findImage(std::string_view path) {
    return find([path](const json& object) { return object.value("image", "") == path; });
  }
  static double midX(const json& box) { return (box[0].get<double>() + box[2].get<double>()) / 2; }
  static double midY(const json& box) { return (box[1].get<double>() + box[3].get<double>()) / 2; }

  void tap(const std::optional<json>& box) {
    ASSERT_TRUE(box) << "nothing to tap";
    run(fmt::format("down {} {}", midX(*box), midY(*box)));
    run(fmt::format("up {} {}", midX(*box), midY(*box)));
  }
  void tapText(std::string_view text) { tap(findText(text)); }
  void tapImage(std::string_view path) { tap(findImage(path)); }

  // Whether the sound started since the last call; a sound asked for starts with the next frame.
  bool played(std::string_view file) {
    run("wait 17");
    const bool found = std::ranges::find(sounds, file) != sounds.end();
    sounds.clear();
    return found;
  }

  fs::path folder;
  // The app's answer to a command, for the steps that wait.
  std::function<json(const std::string&)> commands = [this](const std::string& command) { return run(command); };
  std::unique_ptr<drive::Session> session;
  std::vector<std::string> sounds;
};

}  // namespace play
