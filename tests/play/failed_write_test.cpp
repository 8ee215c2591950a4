// The shop's writes failing as a full disk or a refusing folder fails them, in the middle of a child's purchase or
// chest: no total goes down, and nothing the child sees or hears says that what failed worked.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "drive/session.hpp"
#include "endurance/stored_progress.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::string_literals;

enum class Flow { Sticker, Chest };

struct Case {
  Flow flow;
  const char* fault;
};

json run(drive::Session& session, const std::string& command) { return json::parse(session.run(command)); }

// Taps the middle of the topmost picture with that path, as a child's slightly wide finger would; false when none.
bool tap(drive::Session& session, const std::string& image, std::vector<std::string>& heard) {
  std::optional<json> found;
  const json look = run(session, "look");
  for (const json& object : look["objects"]) {
    if (object.value("image", "") == image) found = object;
  }
  if (!found) return false;
  const json& box = (*found)["box"];
  const double x = (box[0].get<double>() + box[2].get<double>()) / 2 + 7;
  const double y = (box[1].get<double>() + box[3].get<double>()) / 2 - 5;
  for (const std::string& command : {fmt::format("down {} {}", x, y), fmt::format("up {} {}", x, y), "wait 1500"s}) {
    const json answer = run(session, command);
    for (const json& sound : answer["sounds"]) heard.push_back(sound["file"]);
  }
  return true;
}

std::unique_ptr<drive::Session> open(const fs::path& data) {
  auto opened = drive::Session::open({.dataFolder = data.string(),
                                      .resourceFolder = std::getenv("FABLEWICK_RESOURCES"),
                                      .homeScene = "src.unit.u_00_00_0000"});
  if (auto* complaint = std::get_if<std::string>(&opened)) ADD_FAILURE() << *complaint;
  if (!std::holds_alternative<std::unique_ptr<drive::Session>>(opened)) return nullptr;
  return std::move(std::get<std::unique_ptr<drive::Session>>(opened));
}

class FailedWrite : public ::testing::TestWithParam<Case> {};

TEST_P(FailedWrite, NoTotalGoesDownAndNoFailureIsToldAsSuccess) {
  const fs::path data = fs::temp_directory_path() / fmt::format("fablewick-failed-write-{}", ::getpid());
  fs::remove_all(data);
  endurance::storeWeeksOfProgress(data / "documents");
  fs::create_directories(data / "support");
  std::ofstream(data / "support" / "privacyPolicy") << "agree";
  const endurance::Progress before = endurance::readProgress(data / "documents").progress;

  auto shop = open(data);
  ASSERT_TRUE(shop);
  run(*shop, "wait 4000");
  run(*shop, "goto src.scene_other.scene_gift_shop");
  run(*shop, "wait 1500");
  shop->files().injectFault(*platform::parseWriteFault(GetParam().fault));
  std::vector<std::string> heard;
  if (GetParam().flow == Flow::Sticker) {
    std::vector<std::string> ignored;
    const json tab = run(*shop, "look");
    for (const json& object : tab["objects"]) {
      if (object.value("text", "") != "STICKER") continue;
      const json& box = object["box"];
      run(*shop, fmt::format("down {} {}", box[0].get<double>() + 10, box[1].get<double>() + 10));
      run(*shop, fmt::format("up {} {}", box[0].get<double>() + 10, box[1].get<double>() + 10));
      run(*shop, "wait 800");
      break;
    }
    ASSERT_TRUE(tap(*shop, "images/share/alien_12.png", ignored)) << "a sticker not yet bought";
    ASSERT_TRUE(tap(*shop, "qox/qox_images/btn_yes_1.png", heard));
  } else {
    ASSERT_TRUE(tap(*shop, "images/share/treasure_chest_11.png", heard));
    run(*shop, "wait 5000");
  }
  EXPECT_GT(shop->files().faultsInjected(), 0) << "the flow wrote nothing, so the fault was never met";
  endurance::StoredProgress during = endurance::readProgress(data / "documents");
  shop.reset();

  // Then the device is well again, and the app starts on what was kept.
  auto again = open(data);
  ASSERT_TRUE(again);
  run(*again, "wait 4000");
  again.reset();
  const endurance::StoredProgress after = endurance::readProgress(data / "documents");
  // A move between the counters cut short is completed at the next start, so only then must none be left.
  std::erase(during.faults, "a move between the gold counters was left unfinished");
  EXPECT_EQ(during.faults, std::vector<std::string>{});
  EXPECT_EQ(after.faults, std::vector<std::string>{});
  const bool isBought = after.progress.stickersBought.contains("alien");
  const bool soundsBought = std::ranges::count(heard, "sounds/se/checkout_counter_.mp3") > 0;
  EXPECT_EQ(soundsBought, isBought) << "the till rings exactly when the sticker is on file";
  EXPECT_EQ(endurance::whatFell(before, after.progress, isBought ? 100 : 0), std::vector<std::string>{});
  if (!isBought) {
    EXPECT_GE(after.progress.gold(), before.gold());
  }
  fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(InTheShop, FailedWrite,
                         ::testing::Values(Case{Flow::Sticker, "1:full"}, Case{Flow::Sticker, "1:refused"},
                                           Case{Flow::Sticker, "2:full"}, Case{Flow::Sticker, "1+:refused"},
                                           Case{Flow::Chest, "1:full"}, Case{Flow::Chest, "2:full"},
                                           Case{Flow::Chest, "3:refused"}, Case{Flow::Chest, "1+:refused"}));

}  // namespace
