// The shop's writes failing as a full disk or a refusing folder fails them, in the middle of a child's purchase, chest
// or throws of the capture game: no total goes down, and nothing the child sees or hears says that what failed worked.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "drive/session.hpp"
#include "endurance/stored_progress.hpp"
#include "tests/play/shop_steps.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace shop_steps;

enum class Flow { Sticker, Chest, Capture };

struct Case {
  Flow flow;
  const char* fault;
};

class FailedWrite : public ::testing::TestWithParam<Case> {};

// A monster the water ball catches at about a third of throws on the rings, so that some throws write a catch
// before their price.
constexpr const char* kEasyMonsters =
    R"({"monster_1_1":{"key":"monster_1_1","imagesPathName":"images/share/monster_1_1.png","price":200,)"
    R"("captureQuantity":2,"t_property":{"earth":0,"water":10,"fire":0,"wind":0}}})";

TEST_P(FailedWrite, NoTotalGoesDownAndNoFailureIsToldAsSuccess) {
  const fs::path data = fs::temp_directory_path() / fmt::format("fablewick-failed-write-{}", ::getpid());
  fs::remove_all(data);
  endurance::storeWeeksOfProgress(data / "documents");
  if (GetParam().flow == Flow::Capture) std::ofstream(data / "documents" / "p1_monster_data") << kEasyMonsters;
  fs::create_directories(data / "support");
  std::ofstream(data / "support" / "privacyPolicy") << "agree";
  const endurance::Progress before = endurance::readProgress(data / "documents").progress;

  auto shop = openShop(data);
  ASSERT_TRUE(shop);
  std::vector<std::string> heard;
  std::vector<ThrowResult> results;
  if (GetParam().flow == Flow::Capture) {
    ASSERT_TRUE(openCapture(*shop));
  }
  shop->files().injectFault(*platform::parseWriteFault(GetParam().fault));
  if (GetParam().flow == Flow::Sticker) {
    ASSERT_TRUE(buySticker(*shop, "images/share/alien_12.png", &heard)) << "a sticker not yet bought";
  } else if (GetParam().flow == Flow::Chest) {
    ASSERT_TRUE(tap(*shop, "image", "images/share/treasure_chest_11.png", 5000, &heard));
  } else {
    // Throws until the fault has been met and a few more after it; a catch ends the game, which is opened again.
    for (int throws = 0; throws < 8 && !(throws >= 4 && shop->files().faultsInjected() > 0); ++throws) {
      if (!find(*shop, "image", "images/share/gashapon_2.png")) {
        ASSERT_TRUE(openCapture(*shop));
      }
      ASSERT_TRUE(throwAtTheRings(*shop)) << "throw " << throws + 1;
      const std::optional<ThrowResult> result = resultOfThrow(*shop);
      ASSERT_TRUE(result) << "throw " << throws + 1 << " ends in a result";
      results.push_back(*result);
      ASSERT_TRUE(tap(*shop, "text", "OK", 1200, &heard));
    }
  }
  EXPECT_GT(shop->files().faultsInjected(), 0) << "the flow wrote nothing, so the fault was never met";
  endurance::StoredProgress during = endurance::readProgress(data / "documents");
  shop.reset();

  // Then the device is well again, and the app starts on what was kept.
  auto again = openShop(data);
  ASSERT_TRUE(again);
  again.reset();
  const endurance::StoredProgress after = endurance::readProgress(data / "documents");
  // A move between the counters cut short is completed at the next start, so only then must none be left.
  std::erase(during.faults, "a move between the gold counters was left unfinished");
  EXPECT_EQ(during.faults, std::vector<std::string>{});
  EXPECT_EQ(after.faults, std::vector<std::string>{});
  const bool isBought = after.progress.stickersBought.contains("alien");
  if (GetParam().flow != Flow::Capture) {  // Each answer of a throw rings the till, whatever its price.
    const bool soundsBought = std::ranges::count(heard, "sounds/se/checkout_counter_.mp3") > 0;
    EXPECT_EQ(soundsBought, isBought) << "the till rings exactly when the sticker is on file";
  }
  long long told = 0, priced = 0;
  for (const ThrowResult& result : results) {
    if (result.outcome == "Get: Yes!") {
      ++told;
      EXPECT_GT(result.price, 0) << "a catch on file is paid for";
    }
    priced += result.price;
  }
  const auto catches = [](const endurance::Progress& progress) {
    const auto found = progress.captures.find("monster_1_1");
    return found == progress.captures.end() ? 0 : found->second;
  };
  EXPECT_EQ(catches(after.progress), catches(before) + told) << "every \"Get: Yes!\" is a catch on file, and no more";
  EXPECT_EQ(endurance::whatFell(before, after.progress, (isBought ? 100 : 0) + double(priced)),
            std::vector<std::string>{});
  EXPECT_LE(after.progress.gold(), before.gold()) << "a failed write pays nothing";
  if (!isBought && priced == 0) {
    EXPECT_EQ(after.progress.gold(), before.gold());
  }
  fs::remove_all(data);
}

std::string nameOf(const ::testing::TestParamInfo<Case>& info) {
  static const char* const flows[] = {"Sticker", "Chest", "Capture"};
  std::string fault = info.param.fault;
  std::ranges::replace(fault, ':', '_');
  std::ranges::replace(fault, '+', 'n');
  return fmt::format("{}_{}", flows[int(info.param.flow)], fault);
}

// With the driver's seed the first throws get away, so the fourth write of a capture is the save of its catch.
INSTANTIATE_TEST_SUITE_P(InTheShop, FailedWrite,
                         ::testing::Values(Case{Flow::Sticker, "1:full"}, Case{Flow::Sticker, "1:refused"},
                                           Case{Flow::Sticker, "2:full"}, Case{Flow::Sticker, "1+:refused"},
                                           Case{Flow::Chest, "1:full"}, Case{Flow::Chest, "2:full"},
                                           Case{Flow::Chest, "3:refused"}, Case{Flow::Chest, "1+:refused"},
                                           Case{Flow::Capture, "1:full"}, Case{Flow::Capture, "1:refused"},
                                           Case{Flow::Capture, "2:full"}, Case{Flow::Capture, "4:full"},
                                           Case{Flow::Capture, "4:refused"}, Case{Flow::Capture, "1+:full"},
                                           Case{Flow::Capture, "1+:refused"}),
                         nameOf);

}  // namespace
