#pragma once

// The gift shop played by touch through a driver session, as a child's slightly wide, off-centre finger plays it: the
// chest, a sticker bought, a throw of the capture game. Shared by the runs that fail, damage or kill its writes.
#include <fmt/core.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drive/session.hpp"

namespace shop_steps {

using nlohmann::json;

inline json run(drive::Session& session, const std::string& command, std::vector<std::string>* heard = nullptr) {
  json answer = json::parse(session.run(command));
  if (heard) {
    for (const json& sound : answer["sounds"]) heard->push_back(sound["file"]);
  }
  return answer;
}

// The topmost shown object with that picture or text.
inline std::optional<json> find(drive::Session& session, const std::string& key, const std::string& value) {
  const json answer = run(session, "look");
  std::optional<json> found;
  for (const json& object : answer["objects"]) {
    if (object.value(key, "") == value) found = object;
  }
  return found;
}

inline double midX(const json& box) { return (box[0].get<double>() + box[2].get<double>()) / 2; }
inline double midY(const json& box) { return (box[1].get<double>() + box[3].get<double>()) / 2; }

// One frame, in which what was just done begins, and then until the app waits for the child: whether it came to rest.
inline bool settle(drive::Session& session, std::vector<std::string>* heard = nullptr) {
  run(session, "wait 17", heard);
  return run(session, "settle", heard)["settled"].get<bool>();
}

inline constexpr int kSettle = -1;  // A tap's wait that lasts until the app has settled.

// Taps a little off the middle of what shows that picture or text and waits `ms`, or until the app has settled; false
// when nothing shows it, or when the app never settles.
inline bool tap(drive::Session& session, const std::string& key, const std::string& value, int ms = kSettle,
                std::vector<std::string>* heard = nullptr) {
  const std::optional<json> object = find(session, key, value);
  if (!object) return false;
  const double x = midX((*object)["box"]) + 7, y = midY((*object)["box"]) - 5;
  run(session, fmt::format("down {} {}", x, y), heard);
  run(session, fmt::format("up {} {}", x, y), heard);
  if (ms == kSettle) return settle(session, heard);
  run(session, fmt::format("wait {}", ms), heard);
  return true;
}

// The app on `data` on a screen of that many pixels, through the start flow, with the gift shop in view; nothing
// when it does not start.
inline std::unique_ptr<drive::Session> openShop(const std::filesystem::path& data, unsigned seed = 1,
                                                std::vector<std::string> settings = {}, int width = 960,
                                                int height = 640) {
  auto opened = drive::Session::open({.dataFolder = data.string(),
                                      .resourceFolder = std::getenv("FABLEWICK_RESOURCES"),
                                      .width = width,
                                      .height = height,
                                      .homeScene = "src.unit.u_00_00_0000",
                                      .settings = std::move(settings),
                                      .seed = seed});
  if (!std::holds_alternative<std::unique_ptr<drive::Session>>(opened)) return nullptr;
  auto session = std::move(std::get<std::unique_ptr<drive::Session>>(opened));
  // The splash moves on by its timers alone, and is settled while it waits.
  for (int step = 0; step < 200 && run(*session, "settle")["scene"] == "src.scene_brandedSplashScreen"; ++step) {
    run(*session, "wait 100");
  }
  run(*session, "goto src.scene_other.scene_gift_shop");
  if (!settle(*session)) return nullptr;
  return session;
}

// Opens the sticker page and buys the sticker with that picture at its popup's yes: false when either is not there.
inline bool buySticker(drive::Session& shop, const std::string& image, std::vector<std::string>* heard = nullptr) {
  return tap(shop, "text", "STICKER") && tap(shop, "image", image) &&
         tap(shop, "image", "qox/qox_images/btn_yes_1.png", kSettle, heard);
}

// Opens the capture game of that monster from the monster page: false when it does not open.
inline bool openCapture(drive::Session& shop, const std::string& monster = "monster_1_1") {
  return tap(shop, "text", "MONSTER") && tap(shop, "image", "images/share/" + monster + ".png") &&
         tap(shop, "image", "images/share/gashapon_1.png");
}

// Picks the water ball, carries it onto the middle of the rings, holds it there a moment and lets go: false when the
// ball or the rings do not show.
inline bool throwAtTheRings(drive::Session& shop) {
  if (!tap(shop, "image", "images/share/gashapon_2.png")) return false;
  const std::optional<json> ball = find(shop, "image", "images/share/gashapon_2.png");
  if (!ball) return false;
  const double x = midX((*ball)["box"]), y = midY((*ball)["box"]);
  run(shop, fmt::format("down {} {}", x, y));
  run(shop, "wait 50");
  std::optional<json> widest;  // The outer ring.
  const json seen = run(shop, "look");
  for (const json& object : seen["objects"]) {
    if (object.value("shape", "") != "circle") continue;
    const auto width = [](const json& box) { return box[2].get<double>() - box[0].get<double>(); };
    if (!widest || width(object["box"]) > width(*widest)) widest = object["box"];
  }
  if (!widest) return false;
  const double toX = midX(*widest) + 4, toY = midY(*widest) - 3;
  for (int step = 1; step <= 10; ++step) {
    run(shop, fmt::format("move {} {}", x + (toX - x) * step / 10, y + (toY - y) * step / 10));
    run(shop, "wait 17");
  }
  for (int still = 0; still < 10; ++still) {
    run(shop, fmt::format("move {} {}", toX + still % 2, toY));
    run(shop, "wait 17");
  }
  run(shop, "wait 300");
  run(shop, fmt::format("up {} {}", toX, toY));
  return true;
}

struct ThrowResult {
  std::string outcome;  // "Get: Yes!" or "Get: No!".
  long long price = 0;  // As the result shows it.
};

// The result of the throw under way once it shows, before its OK.
inline std::optional<ThrowResult> resultOfThrow(drive::Session& shop) {
  for (int second = 0; second < 20; ++second) {
    run(shop, "wait 1000");
    const json seen = run(shop, "look");
    std::optional<ThrowResult> result;
    for (const json& object : seen["objects"]) {
      const std::string text = object.value("text", "");
      if (text == "Get: Yes!" || text == "Get: No!") {
        if (!result) result = ThrowResult{};
        result->outcome = text;
      }
      if (text.starts_with("Price: ")) {
        if (!result) result = ThrowResult{};
        result->price = std::stoll(text.substr(7));
      }
    }
    if (result && !result->outcome.empty()) return result;
  }
  return std::nullopt;
}

}  // namespace shop_steps
