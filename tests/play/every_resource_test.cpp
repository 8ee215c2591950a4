// Every picture and sound that any screen asks for is there: each scene of the table played a little, as a child
// would, with the driver's `missing` list empty all along.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "drive/look.hpp"
#include "drive/session.hpp"
#include "src/scene_table.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kTaps = 10, kMostLives = 40;

class EveryResource : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("fablewick-every-resource-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
  }
  void TearDown() override {
    session_.reset();
    fs::remove_all(folder_);
  }

  // A new life of the app on the same stored files, so that no screen is played over what the last one left.
  void relaunch() {
    session_.reset();
    auto opened = drive::Session::open(
        {.dataFolder = (folder_ / "data").string(), .resourceFolder = std::getenv("FABLEWICK_RESOURCES")});
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<drive::Session>>(opened)) << std::get<std::string>(opened);
    session_ = std::move(std::get<std::unique_ptr<drive::Session>>(opened));
  }

  Json run(const std::string& command) {
    Json answer = Json::parse(session_->run(command));
    for (const Json& name : answer["missing"])
      missing_.push_back(fmt::format("{} ({}): {}", scene_, command, name.dump()));
    return answer;
  }

  // One frame, and then until the app waits for the child, or for at most `ms`: some screens do not come to rest while
  // they are played (the memory game once its cards are touched), an app that has quit runs no frame at all, and the
  // child taps on.
  Json settle(int ms) {
    run("wait 17");
    return run(fmt::format("settle {}", ms));
  }

  // A wide, shaky finger somewhere off the middle of the object, then a little time; an alert is answered.
  Json tap(const Json& object) {
    const auto& box = object["box"];
    const double x0 = box[0], y0 = box[1], x1 = box[2], y1 = box[3];
    std::uniform_real_distribution<double> across(0.3, 0.7);
    const double x = x0 + (x1 - x0) * across(random_), y = y0 + (y1 - y0) * across(random_);
    run(fmt::format("down {:.0f} {:.0f}", x, y));
    run(fmt::format("move {:.0f} {:.0f}", x + 4, y - 3));
    run("wait 120");
    run(fmt::format("up {:.0f} {:.0f}", x + 6, y - 2));
    Json answer = run("wait 400");  // Another tap comes while the first one's animation plays.
    for (int tries = 0; !answer["alert"].is_null() && !answer["quit"].get<bool>() && tries < 3; ++tries) {
      answer = run("answer " + answer["alert"]["buttons"].back().get<std::string>());
      answer = settle(800);
    }
    return answer;
  }

  // A slow drag across the middle, as a child pulls a strip of pictures along by a card or so; it stops before it
  // lifts, so that the strip moves by the drag alone.
  Json swipe() {
    run("down 700 300");
    for (int x = 660; x >= 460; x -= 40) run(fmt::format("move {} {}", x, 300 + x % 7)), run("wait 16");
    run("wait 400");
    run("up 460 303");
    return settle(800);
  }

  // Where a target is and what it shows, with what it holds, without alpha and tint, which change as it moves: a
  // panel showing another word is something new.
  static std::string placeOf(const Json& target, const Json& look) {
    const auto& box = target["box"];
    std::string place = fmt::format("{} {} {} {:.0f} {:.0f}", target.value("image", ""), target.value("text", ""),
                                    target.value("shape", ""), (box[0].get<double>() + box[2].get<double>()) / 80,
                                    (box[1].get<double>() + box[3].get<double>()) / 80);
    for (const Json& object : look["objects"]) {
      const auto& inner = object["box"];
      if (inner[0] >= box[0] && inner[1] >= box[1] && inner[2] <= box[2] && inner[3] <= box[3])
        place += " " + object.value("image", "") + object.value("text", "");
    }
    return place;
  }

  // What listens, on the screen, one object a target: a piece that lies inside another (a letter of a card's title)
  // goes with it. Whatever covers most of the screen is a backdrop and holds nothing.
  static std::vector<Json> targetsIn(const Json& look) {
    std::vector<Json> shown;
    for (Json object : drive::touchableIn(look)) {
      auto& box = object["box"];
      box = Json::array({std::max(box[0].get<double>(), 0.0), std::max(box[1].get<double>(), 0.0),
                         std::min(box[2].get<double>(), 960.0), std::min(box[3].get<double>(), 640.0)});
      if (box[2].get<double>() - box[0].get<double>() > 8 && box[3].get<double>() - box[1].get<double>() > 8)
        shown.push_back(std::move(object));
    }
    const auto area = [](const Json& box) {
      return (box[2].get<double>() - box[0].get<double>()) * (box[3].get<double>() - box[1].get<double>());
    };
    const auto holds = [&](const Json& outer, const Json& inner) {
      const auto &a = outer["box"], &b = inner["box"];
      return &outer != &inner && area(a) < 0.8 * 960 * 640 && a[0] <= b[0] && a[1] <= b[1] && a[2] >= b[2] &&
             a[3] >= b[3] && area(a) > area(b);
    };
    std::vector<Json> targets;
    for (const Json& object : shown) {
      if (area(object["box"]) >= 0.8 * 960 * 640) continue;
      if (std::ranges::none_of(shown, [&](const Json& other) { return holds(other, object); }))
        targets.push_back(object);
    }
    return targets;
  }

  std::vector<const Json*> untriedOf(const std::vector<Json>& objects, const Json& look) const {
    std::vector<const Json*> untried;
    for (const Json& object : objects) {
      if (!tried_.contains(placeOf(object, look))) untried.push_back(&object);
    }
    return untried;
  }

  // Taps what listens, what was not yet tapped on this screen first, so that each life opens something new. Says
  // whether there was anything new to tap at the start.
  bool playALife(const std::string& scene) {
    relaunch();
    if (!session_) return false;
    run("wait 300");  // The splash under way: it is settled while it waits.
    run("goto " + scene);
    Json answer = settle(1500);
    bool wasNew = false;
    std::set<std::string> before;  // What the last look showed.
    for (int taps = 0; taps < kTaps && !answer["quit"].get<bool>(); ++taps) {
      if (taps % 4 == 3) swipe();
      Json look = run("look");
      std::vector<Json> objects = targetsIn(look);
      std::vector<const Json*> untried = untriedOf(objects, look);
      // Nothing new in sight: pull the strip along and look again.
      for (int swipes = 0; untried.empty() && swipes < 3; ++swipes) {
        swipe();
        look = run("look");
        objects = targetsIn(look);
        untried = untriedOf(objects, look);
      }
      if (objects.empty()) break;
      if (taps == 0) wasNew = !untried.empty();
      // What a tap has just brought up is what a child taps next.
      std::vector<const Json*> fresh;
      for (const Json* object : untried) {
        if (!before.contains(placeOf(*object, look))) fresh.push_back(object);
      }
      before.clear();
      for (const Json& object : objects) before.insert(placeOf(object, look));
      if (taps > 0 && !fresh.empty()) untried = fresh;
      std::uniform_int_distribution<std::size_t> pick(0, (untried.empty() ? objects.size() : untried.size()) - 1);
      const Json& object = untried.empty() ? objects[pick(random_)] : *untried[pick(random_)];
      tried_.insert(placeOf(object, look));
      answer = tap(object);
      if (taps % 3 == 2) answer = settle(2000);  // Through an animation to its end.
    }
    settle(1500);  // What the last taps set off asks for its pictures and sounds too.
    return wasNew;
  }

  // Lives until all that the screen opens with has been tapped once.
  void play(const std::string& scene) {
    scene_ = scene;
    tried_.clear();
    for (int life = 0; life < kMostLives && playALife(scene); ++life) {
    }
  }

  fs::path folder_;
  std::unique_ptr<drive::Session> session_;
  std::mt19937 random_{20261229};
  std::string scene_;
  std::vector<std::string> missing_;
  std::set<std::string> tried_;  // What was tapped on this screen, by its look.
};

TEST_F(EveryResource, NoScreenAsksForAnythingThatIsNotThere) {
  for (const std::string& scene : app::sceneNames()) play(scene);
  std::string told;
  for (const std::string& line : missing_) told += line + "\n";
  EXPECT_TRUE(missing_.empty()) << told;
}

}  // namespace
