// The gift shop played by touch: the chest's coins, buying a sticker, a sticker that cannot be saved, and a throw of
// the capture game to its result.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "drive/session.hpp"
#include "qox/globals/fun_simple_tool/local_num_data.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class GiftShopPlay : public ::testing::Test {
 protected:
  GiftShopPlay() : folder(fs::temp_directory_path() / fmt::format("fablewick-gift-shop-{}", ::getpid())) {
    fs::create_directories(documents());
    fs::create_directories(folder / "data" / "support");
  }
  ~GiftShopPlay() override { fs::remove_all(folder); }

  fs::path documents() const { return folder / "data" / "documents"; }
  void store(const std::string& name, const std::string& text) const { std::ofstream(documents() / name) << text; }
  std::string stored(const std::string& name) const {
    std::ifstream in(documents() / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The shop, entered once the start flow has passed.
  std::unique_ptr<drive::Session> openShop(int width = 960, int height = 640) {
    std::ofstream(folder / "data" / "support" / "privacyPolicy") << "agree";
    platform::DesktopOptions options{.dataFolder = (folder / "data").string(),
                                     .resourceFolder = std::getenv("FABLEWICK_RESOURCES"),
                                     .width = width,
                                     .height = height,
                                     .homeScene = "src.unit.u_00_00_0000",
                                     .settings = {"adTestMode=true"}};
    auto opened = drive::Session::open(options);
    if (auto* complaint = std::get_if<std::string>(&opened)) ADD_FAILURE() << *complaint;
    if (!std::holds_alternative<std::unique_ptr<drive::Session>>(opened)) return nullptr;
    auto session = std::move(std::get<std::unique_ptr<drive::Session>>(opened));
    run(*session, "wait 4000");
    run(*session, "goto src.scene_other.scene_gift_shop");
    run(*session, "wait 1500");
    return session;
  }

  static json run(drive::Session& session, const std::string& command) { return json::parse(session.run(command)); }
  // The topmost shown object with that picture or text.
  static std::optional<json> find(drive::Session& session, const std::string& key, const std::string& value) {
    const json answer = run(session, "look");
    std::optional<json> found;
    for (const json& object : answer["objects"]) {
      if (object.value(key, "") == value) found = object;
    }
    return found;
  }
  static void tapAt(drive::Session& session, double x, double y) {
    run(session, fmt::format("down {} {}", x, y));
    run(session, fmt::format("up {} {}", x, y));
  }
  // Taps the middle of what shows that picture or text; false when nothing does.
  static bool tap(drive::Session& session, const std::string& key, const std::string& value) {
    const std::optional<json> object = find(session, key, value);
    if (!object) return false;
    const json& box = (*object)["box"];
    tapAt(session, (box[0].get<double>() + box[2].get<double>()) / 2,
          (box[1].get<double>() + box[3].get<double>()) / 2);
    return true;
  }
  static bool tapTab(drive::Session& session, const std::string& label) {
    const bool tapped = tap(session, "text", label);
    run(session, "wait 800");
    return tapped;
  }

  fs::path folder;
};

// A tab half under the back button, or off the edge, is one a child cannot find.
TEST_F(GiftShopPlay, EveryTabIsWhollyOnScreenAndClearOfTheBackButton) {
  for (const auto& [width, height] : {std::pair{960, 640}, {1136, 640}, {1386, 640}, {960, 720}}) {
    const auto shop = openShop(width, height);
    ASSERT_TRUE(shop);
    const json shown = run(*shop, "look")["objects"];
    const auto boxOf = [&shown](const std::string& key, const std::string& value) {
      std::optional<json> box;
      for (const json& object : shown) {
        if (object.value(key, "") == value) box = object["box"];
      }
      return box;
    };
    const std::optional<json> back = boxOf("image", "qox/qox_images/btn_26.png");
    ASSERT_TRUE(back) << width << "x" << height;
    for (const std::string label : {"GOLD", "STICKER", "MONSTER"}) {
      const std::optional<json> tab = boxOf("text", label);
      ASSERT_TRUE(tab) << label;
      const double left = (*tab)[0], right = (*tab)[2];
      EXPECT_GE(left, (*back)[2].get<double>()) << label << " at " << width << "x" << height;
      EXPECT_LE(right, 480 + std::max(480.0, width * 320.0 / height)) << label << " at " << width << "x" << height;
    }
  }
}

TEST_F(GiftShopPlay, TheChestMovesPendingGoldIntoTheTotalAndKeepsARewardPaidDuringTheRun) {
  store("p1_gold_total", "100");
  store("p1_gold_inTheGame", "25");
  const auto shop = openShop();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(tap(*shop, "image", "images/share/treasure_chest_11.png"));
  run(*shop, "wait 1000");
  qox::fst_addLocalNumData(qox::kGoldInTheGame, 200);  // A video watched while the coins fly.
  EXPECT_TRUE(tapTab(*shop, "STICKER")) << "a tab during the run";
  run(*shop, "wait 3000");
  EXPECT_EQ(stored("p1_gold_total"), "125");
  EXPECT_EQ(stored("p1_gold_inTheGame"), "200");
  EXPECT_TRUE(find(*shop, "text", "GOLD"));
  EXPECT_FALSE(find(*shop, "image", "images/share/airplane_.png")) << "the tab waited for the run";

  // Afterwards the shop answers again, and the next visit of the page finds the reward in the chest.
  ASSERT_TRUE(tapTab(*shop, "GOLD"));
  ASSERT_TRUE(tap(*shop, "image", "images/share/treasure_chest_11.png"));
  run(*shop, "wait 4000");
  EXPECT_EQ(stored("p1_gold_total"), "325");
  EXPECT_EQ(stored("p1_gold_inTheGame"), "0");
}

TEST_F(GiftShopPlay, ABoughtStickerShowsInFullColourAndCostsItsPrice) {
  store("p1_gold_total", "150");
  const auto shop = openShop();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(tapTab(*shop, "STICKER"));
  const std::optional<json> before = find(*shop, "image", "images/share/airplane_.png");
  ASSERT_TRUE(before);
  EXPECT_EQ((*before)["tint"][0], 0.0) << "a silhouette until bought";
  ASSERT_TRUE(tap(*shop, "image", "images/share/airplane_.png"));
  run(*shop, "wait 300");
  ASSERT_TRUE(tap(*shop, "image", "qox/qox_images/btn_yes_1.png"));
  run(*shop, "wait 300");
  EXPECT_EQ(stored("p1_gold_total"), "50");
  EXPECT_NE(stored("p1_sticker_data").find(R"("airplane":{"imgName":"airplane_.png","isBuy":true})"),
            std::string::npos);
  EXPECT_FALSE(find(*shop, "image", "qox/qox_images/btn_yes_1.png")) << "the popup has closed";
  EXPECT_EQ((*find(*shop, "image", "images/share/airplane_.png"))["tint"][0], 1.0);
}

TEST_F(GiftShopPlay, AStickerThatCannotBeSavedChargesNothing) {
  store("p1_gold_total", "150");
  fs::create_directory(documents() / "p1_sticker_data");  // Can be neither read nor replaced.
  const auto shop = openShop();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(tapTab(*shop, "STICKER"));
  ASSERT_TRUE(tap(*shop, "image", "images/share/airplane_.png"));
  run(*shop, "wait 300");
  ASSERT_TRUE(tap(*shop, "image", "qox/qox_images/btn_yes_1.png"));
  run(*shop, "wait 300");
  EXPECT_EQ(stored("p1_gold_total"), "150");
  EXPECT_TRUE(find(*shop, "image", "qox/qox_images/btn_yes_1.png")) << "the popup stays to say no";
}

TEST_F(GiftShopPlay, AThrowOfTheCaptureGameEndsInAResultThatCostsThePrice) {
  store("p1_gold_total", "230");
  const auto shop = openShop();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(tapTab(*shop, "MONSTER"));
  ASSERT_TRUE(tap(*shop, "image", "images/share/monster_1_1.png"));
  run(*shop, "wait 300");
  ASSERT_TRUE(tap(*shop, "image", "images/share/gashapon_1.png")) << "the capsule of the detail";
  run(*shop, "wait 1200");
  ASSERT_TRUE(tap(*shop, "image", "images/share/gashapon_2.png")) << "a ball";
  run(*shop, "wait 1200");
  // The ball is picked up and let go where it lies.
  ASSERT_TRUE(tap(*shop, "image", "images/share/gashapon_2.png"));
  std::optional<json> result;
  for (int second = 0; second < 15 && !result; ++second) {
    run(*shop, "wait 1000");
    result = find(*shop, "text", "Get: Yes!");
    if (!result) result = find(*shop, "text", "Get: No!");
  }
  ASSERT_TRUE(result) << "the throw ends in a result";
  EXPECT_EQ(stored("p1_gold_total"), "230") << "paid only at OK";
  ASSERT_TRUE(tap(*shop, "text", "OK"));
  run(*shop, "wait 300");
  EXPECT_EQ(stored("p1_gold_total"), "30");
}

}  // namespace
