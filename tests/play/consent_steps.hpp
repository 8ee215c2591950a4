#pragma once

// The consent panel as a parent meets it: pushed up until Agree shows, the tick box beside Agree, and Agree.
#include <fmt/core.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace play {

using RunCommand = std::function<nlohmann::json(const std::string&)>;

// The first shown object that `matches`, with its box.
template <class Match>
std::optional<nlohmann::json> findShown(const RunCommand& run, Match matches) {
  const nlohmann::json answer = run("look");
  for (const nlohmann::json& object : answer["objects"]) {
    if (matches(object)) return object;
  }
  return std::nullopt;
}

inline std::optional<nlohmann::json> agreeButton(const RunCommand& run) {
  return findShown(run, [](const nlohmann::json& object) { return object.value("text", "") == "Agree"; });
}

// A finger pushing the policy up by 300.
inline void pushPolicy(const RunCommand& run) {
  run("down 480 520");
  for (int step = 1; step <= 10; ++step) {
    run(fmt::format("move 480 {}", 520 - 30 * step));
    run("wait 16");
  }
  run("up 480 220");
  run("wait 17");
  run("settle");  // Until the policy has glided to rest.
}

// The tick box: a square that listens, just left of Agree.
inline std::optional<nlohmann::json> tickBoxBeside(const RunCommand& run, const nlohmann::json& agree) {
  const double agreeLeft = agree["box"][0];
  return findShown(run, [agreeLeft](const nlohmann::json& object) {
    if (object.value("shape", "") != "roundedRect" || object["touch"] != true) return false;
    const nlohmann::json& box = object["box"];
    const double left = box[0], top = box[1], right = box[2], bottom = box[3];
    const double side = right - left;
    return side == bottom - top && side > 40 && side < 80 && right < agreeLeft && right > agreeLeft - 150;
  });
}

}  // namespace play
