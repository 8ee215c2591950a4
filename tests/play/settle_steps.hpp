#pragma once

// Waiting as a child waits: until the app has come to rest, not for a guessed time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace play {

// One frame, in which what was just done begins, and then until the app waits for the child; the answer's sounds are
// those of both. `run` gives a command to the app and its answer.
template <class Run>
nlohmann::json settle(const Run& run) {
  const nlohmann::json first = run("wait 17");
  nlohmann::json answer = run("settle");
  EXPECT_TRUE(answer["settled"].get<bool>()) << "the app never settled";
  nlohmann::json sounds = first["sounds"];
  for (const nlohmann::json& sound : answer["sounds"]) sounds.push_back(sound);
  answer["sounds"] = sounds;
  return answer;
}

// The same, and until what plays on the stage above the scenes has ended too: effects and celebrations.
template <class Run>
void settleAll(const Run& run) {
  run("wait 17");
  const nlohmann::json answer = run("settle 30000 all");
  EXPECT_TRUE(answer["settled"].get<bool>()) << "the stage never came to rest";
}

// Runs until `scene` shows and the app has settled there. The splash moves on by its timers alone, and is settled
// while it waits, so a settle is asked again until the scene is there.
template <class Run>
void arriveAt(const Run& run, std::string_view scene) {
  for (int step = 0; step < 200 && run("settle")["scene"] != scene; ++step) run("wait 100");
  ASSERT_EQ(settle(run)["scene"], scene);
}

}  // namespace play
