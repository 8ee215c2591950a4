// The driver's word on whether the app waits for the child: not while a scene changes or a press holds the busy
// flag, and yes on a screen whose only motion is endless decor.
#include <gtest/gtest.h>

#include "tests/play/hub_fixture.hpp"

namespace {

using hub_play::HubPlay;
using hub_play::kHub;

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

}  // namespace
