// The driver's word on whether the app waits for the child: not while a scene changes or a press holds the busy
// flag, and yes on a screen whose only motion is endless decor.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/play/hub_fixture.hpp"

namespace {

using hub_play::HubPlay;
using hub_play::kHub;
using nlohmann::json;

class Settle : public HubPlay {};

TEST_F(Settle, TheBreathingHubSettlesAndAChangeOfSceneDoesNotUntilItIsDone) {
  open();
  const nlohmann::json home = run("settle 3000");
  EXPECT_TRUE(home["settled"].get<bool>()) << "the hub's breathing and bobbing are decor";
  EXPECT_EQ(run("wait 2000")["settled"], true) << "and stay decor leg after leg";

  const std::int64_t before = run("goto src.unit.mu_01_05_0001")["ms"];
  EXPECT_EQ(run("wait 0")["settled"], false) << "the change has only begun";
  EXPECT_EQ(run("settle 50")["settled"], false) << "a settle that runs out of time says so";
  const nlohmann::json arrived = run("settle 10000");
  EXPECT_TRUE(arrived["settled"].get<bool>());
  EXPECT_EQ(arrived["scene"], "src.unit.mu_01_05_0001");
  EXPECT_LT(arrived["ms"].get<std::int64_t>() - before, 10000) << "it stopped as soon as the menu was ready";

  const nlohmann::json again = run("settle 10000");
  EXPECT_EQ(again["ms"], arrived["ms"]) << "a settled app runs no frame";
  EXPECT_EQ(run("settle -1")["error"], "a time cannot be negative");
}

// A flung train glides on after the finger has gone, and the app is not settled until it rests.
TEST_F(Settle, AFlungTrainIsNotSettledUntilItRests) {
  open();
  // Where each car's icon in view stands across: the middle, which breathing and bobbing leave in place.
  const auto cars = [this] {
    std::map<std::string, double> across;
    const json seen = run("look");
    for (const json& object : seen["objects"]) {
      const std::string image = object.value("image", "");
      if (image.find("/icon_") == std::string::npos) continue;
      across[image] = (object["box"][0].get<double>() + object["box"][2].get<double>()) / 2;
    }
    return across;
  };
  run("down 800 300");
  for (int x = 760; x >= 520; x -= 40) run(fmt::format("move {} 300", x)), run("wait 16");
  run("up 520 300");
  EXPECT_EQ(run("wait 17")["settled"], false) << "the train glides on";
  const auto gliding = cars();
  EXPECT_EQ(run("settle 10000")["settled"], true);
  const auto rest = cars();
  const auto seenBoth = std::ranges::find_if(rest, [&](const auto& car) { return gliding.contains(car.first); });
  ASSERT_NE(seenBoth, rest.end()) << "a car in view while it glides and at rest";
  EXPECT_LT(seenBoth->second, gliding.at(seenBoth->first)) << "it went on after the finger";
  run("wait 1000");
  EXPECT_EQ(cars(), rest) << "and rests where the settle left it";
}

}  // namespace
