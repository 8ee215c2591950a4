// The driver's word on whether the app waits for the child: not while a scene changes, a press holds the busy flag or
// a timer of the scene is about to run, and yes on a screen whose only motion is endless decor.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/time/ambience.hpp"
#include "qox/interfaces/effects/legs.hpp"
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

// The find-the-word quiz asks its first question a moment after it is built, by a timer: the app waits for the child
// only once the question is asked and its pictures are in.
TEST_F(Settle, ALessonIsNotSettledUntilItsOpeningTimerHasRun) {
  open();
  run("goto src.unit.u_01_05_0011");
  const json asked = settle();
  EXPECT_EQ(asked["scene"], "src.unit.u_01_05_0011");
  const auto isFind = [](const json& sound) { return sound["file"].get<std::string>().ends_with("_find.mp3"); };
  EXPECT_TRUE(std::ranges::any_of(asked["sounds"], isFind)) << asked["sounds"].dump();
  int pictures = 0;
  const json seen = run("look");
  for (const json& object : seen["objects"]) {
    const std::string image = object.value("image", "");
    pictures += image.starts_with("images/share/") && !image.starts_with("images/share/bg_");
  }
  EXPECT_EQ(pictures, 3) << "the three pictures to choose from";
}

// Only a timer that will end and runs soon holds a settle: not one far off, as an idle hint's, nor one that repeats
// for ever, nor a paused one.
TEST_F(Settle, ANearTimerHoldsItAndAFarEndlessOrPausedOneDoesNot) {
  open();
  run("goto src.unit.u_00_00_0000");
  const std::int64_t start = settle()["ms"];
  const engine::Group view = engine::scenes::currentView();
  struct Runs {
    int near = 0, far = 0, endless = 0, paused = 0;
  };
  const auto runs = std::make_shared<Runs>();  // The timers keep it for as long as the app keeps them.
  view.after(std::chrono::milliseconds(800), [runs] { ++runs->near; });
  view.after(std::chrono::milliseconds(5000), [runs] { ++runs->far; });
  view.every(std::chrono::milliseconds(300), [runs] { ++runs->endless; });
  view.after(std::chrono::milliseconds(300), [runs] { ++runs->paused; }).pause();
  const std::int64_t end = settle()["ms"];
  EXPECT_EQ(runs->near, 1);
  EXPECT_LT(end - start, 1000) << "it stopped once the near timer had run";
  EXPECT_EQ(runs->far, 0);
  EXPECT_EQ(runs->paused, 0);
  EXPECT_GT(runs->endless, 0) << "the endless one ran on meanwhile";
}

// A chain of legs that ends holds a settle to its end, as does a picture moved frame by frame towards an end; an
// effect on the stage above the scenes holds only a settle that waits for the whole stage, endless loops there too,
// save the screen's ambience.
TEST_F(Settle, ChainsAndStepwiseMotionHoldItAndTheStageHoldsOnlyASettleOfAll) {
  open();
  run("goto src.unit.u_00_00_0000");
  settle();
  const engine::Group view = engine::scenes::currentView();
  struct Ends {
    bool chain = false, steps = false, effect = false;
  };
  const auto ends = std::make_shared<Ends>();
  const engine::Shape popped = engine::newRect(view, 40, 40);
  qox::runLegs(popped,
               {qox::fixedLeg({.time = std::chrono::milliseconds(300), .scale = 2}),
                qox::fixedLeg({.time = std::chrono::milliseconds(300), .scale = 1})},
               [ends] { ends->chain = true; });
  const auto step = std::make_shared<int>(0);
  const auto stepper = std::make_shared<engine::Timer>();
  *stepper = popped.eachFrame(
      [ends, step, stepper] {
        if (++*step < 50) return;
        ends->steps = true;
        stepper->cancel();
      },
      engine::kMotionTag);
  settle();
  EXPECT_TRUE(ends->chain) << "the second leg was waited for";
  EXPECT_TRUE(ends->steps) << "the steps were waited for";

  const engine::Shape effect = engine::newRect(engine::stage(), 40, 40);
  engine::tween::to(effect,
                    {.time = std::chrono::milliseconds(2000), .x = 300, .onComplete = [ends] { ends->effect = true; }});
  const engine::Shape loop = engine::newRect(engine::stage(), 40, 40);
  engine::tween::to(loop, {.time = std::chrono::milliseconds(400), .alpha = 0.5, .iterations = engine::kForever});
  engine::tween::to(engine::newRect(engine::stage(), 40, 40), {.time = std::chrono::milliseconds(400),
                                                               .alpha = 0.5,
                                                               .iterations = engine::kForever,
                                                               .tag = engine::kAmbienceTag});
  const json scene = run("settle 10000");
  EXPECT_TRUE(scene["settled"].get<bool>()) << "the scene itself waits";
  EXPECT_FALSE(ends->effect);
  EXPECT_FALSE(run("settle 3000 all")["settled"].get<bool>()) << "a loop above the scenes keeps the stage going";
  EXPECT_TRUE(ends->effect) << "the effect was waited for";
  loop.remove();
  EXPECT_TRUE(run("settle 1000 all")["settled"].get<bool>()) << "the ambience does not hold it";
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
