#pragma once

// The hub played as a child and a parent would: the app started with the policy agreed, so it goes straight home, and
// stand-in scenes for the menu's screens that the app does not have yet.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "drive/session.hpp"
#include "src/scene_table.hpp"
#include "src/unit/u_00_00_0000_frame_alone/scene.hpp"
#include "tests/play/settle_steps.hpp"

namespace hub_play {

namespace fs = std::filesystem;
using nlohmann::json;

inline constexpr std::string_view kHub = "src.scene_fablewicks.scene_game_alphabet";

class HubPlay : public ::testing::Test {
 public:
  ~HubPlay() override { fs::remove_all(folder); }

 protected:
  HubPlay() : folder(fs::temp_directory_path() / fmt::format("fablewick-hub-{}", ::getpid())) {
    fs::create_directories(folder / "data" / "support");
    fs::create_directories(folder / "data" / "documents");
    std::ofstream(folder / "data" / "support" / "privacyPolicy") << "agree";
  }

  void putDocument(std::string_view name, std::string_view bytes) const {
    std::ofstream(folder / "data" / "documents" / name, std::ios::binary) << bytes;
  }

  // Starts the app and waits until the hub has appeared. `standIns` are scenes the app lacks, played by the frame.
  void open(std::set<std::string> standIns = {}) {
    session.reset();  // One app at a time: a second open is a restart.
    platform::DesktopOptions options{.dataFolder = (folder / "data").string(),
                                     .resourceFolder = std::getenv("FABLEWICK_RESOURCES"),
                                     .settings = {"adTestMode=true"},
                                     .clock = clock};
    auto opened = drive::Session::open(options);
    if (auto* complaint = std::get_if<std::string>(&opened)) FAIL() << *complaint;
    session = std::move(std::get<std::unique_ptr<drive::Session>>(opened));
    engine::scenes::setCatalog([standIns](std::string_view name) -> engine::SceneFactory {
      if (standIns.contains(std::string(name)))
        return [] { return engine::make<app::FrameAlone>(engine::stage(), app::SceneParams{}); };
      app::SceneMaker maker = app::sceneMaker(name);
      if (!maker) return {};
      return [maker] { return maker({}); };
    });
    arriveAt(kHub);
  }

  json settle() { return play::settle(commands); }
  void arriveAt(std::string_view scene) { play::arriveAt(commands, scene); }

  // Every picture and sound that the hub and its menu ask for is there.
  json run(const std::string& command) {
    json answer = json::parse(session->run(command));
    EXPECT_TRUE(answer["missing"].empty()) << command << ": " << answer["missing"].dump();
    return answer;
  }

  // The box of the first shown object that `matches`.
  std::optional<json> find(const std::function<bool(const json&)>& matches) {
    const json answer = run("look");
    for (const json& object : answer["objects"]) {
      if (matches(object)) return object["box"];
    }
    return std::nullopt;
  }
  std::optional<json> findImage(std::string_view image) {
    return find([image](const json& object) { return object.value("image", "") == image; });
  }
  bool shows(std::string_view text) {
    return find([text](const json& object) { return object.value("text", "") == text; }).has_value();
  }

  static constexpr int kSettle = -1;  // A tap's wait that lasts until the app has settled.

  // A finger down and up at a point of the box, its middle by default; gives the sounds started then and in the
  // `ms` after, or until the app has settled. By default the next touch comes as soon as a child's would.
  json tap(const json& box, int ms = 100, double across = 0.5, double down = 0.5) {
    const double x = box[0].get<double>() + (box[2].get<double>() - box[0].get<double>()) * across;
    const double y = box[1].get<double>() + (box[3].get<double>() - box[1].get<double>()) * down;
    json sounds = json::array();
    for (const std::string& command : {fmt::format("down {} {}", x, y), fmt::format("up {} {}", x, y)}) {
      const json answer = run(command);
      for (const json& sound : answer["sounds"]) sounds.push_back(sound["file"]);
    }
    const json after = ms == kSettle ? settle() : run(fmt::format("wait {}", ms));
    for (const json& sound : after["sounds"]) sounds.push_back(sound["file"]);
    return sounds;
  }
  json tapImage(std::string_view image, int ms = 100, double across = 0.5, double down = 0.5) {
    const std::optional<json> box = findImage(image);
    if (!box) {
      ADD_FAILURE() << image << " is not on screen";
      return json::array();
    }
    return tap(*box, ms, across, down);
  }
  // A press of the train's arrow at the left edge, which moves the train on along its cars, or of the one at the
  // right edge, which moves it back towards the locomotive; off its centre, as a finger lands.
  json pushTrain(bool onward = true) {
    std::vector<json> arrows;
    const json seen = run("look");
    for (const json& object : seen["objects"]) {
      if (object.value("image", "") == "images/share/arrow_30.png") arrows.push_back(object["box"]);
    }
    if (arrows.size() != 2) {
      ADD_FAILURE() << arrows.size() << " train arrows on screen";
      return json::array();
    }
    std::ranges::sort(arrows, {}, [](const json& box) { return box[0].get<double>(); });
    return tap(onward ? arrows.front() : arrows.back(), kSettle, 0.3, 0.7);
  }
  // The locomotive's cab.
  json tapLocomotive(int ms = 100) { return tapImage("images/share/train_1.png", ms, 0.6, 0.25); }
  static bool has(const json& sounds, std::string_view file) {
    for (const json& sound : sounds) {
      if (sound == file) return true;
    }
    return false;
  }
  static int spoken(const json& sounds) {
    int count = 0;
    for (const json& sound : sounds) count += sound.get<std::string>().starts_with("sounds/os/os_p002_");
    return count;
  }

  // An interstitial, at most one a minute, covers the lesson until closed.
  void closeAdvert() {
    const std::optional<json> close = find([](const json& object) { return object.value("text", "") == "Close"; });
    if (close) tap(*close);
  }

  fs::path folder;
  // The app's answer to a command, for the steps that wait.
  std::function<json(const std::string&)> commands = [this](const std::string& command) { return run(command); };
  std::int64_t clock = 1700000000;  // Calendar seconds at the next launch.
  std::unique_ptr<drive::Session> session;
};

}  // namespace hub_play
