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
#include "qox/storage/local_num_data.hpp"
#include "tests/play/shop_steps.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using shop_steps::find;
using shop_steps::run;
using shop_steps::settle;
using shop_steps::tap;

class GiftShopPlay : public ::testing::Test {
 public:
  ~GiftShopPlay() override { fs::remove_all(folder); }

 protected:
  GiftShopPlay() : folder(fs::temp_directory_path() / fmt::format("fablewick-gift-shop-{}", ::getpid())) {
    fs::create_directories(documents());
    fs::create_directories(folder / "data" / "support");
  }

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
    return shop_steps::openShop(folder / "data", 1, {"adTestMode=true"}, width, height);
  }

  // A finger down and up at that point, and then until the app has come to rest.
  static bool tapAt(drive::Session& session, double x, double y, std::vector<std::string>* heard = nullptr) {
    run(session, fmt::format("down {} {}", x, y), heard);
    run(session, fmt::format("up {} {}", x, y), heard);
    return settle(session, heard);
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

// An album opens with every picture clear of the back button and of the panel's left edge; a tap on the top-left
// picture near its corner, where the button once reached down, opens that picture and leaves the shop alone.
TEST_F(GiftShopPlay, AnAlbumStartsClearOfTheBackButtonAndItsFirstPictureTakesATapNearItsCorner) {
  constexpr double kPanelLeft = 30;
  for (const auto& [width, height] : {std::pair{960, 640}, {1386, 640}, {960, 720}}) {
    for (const auto& [tab, opened] :
         {std::pair{"STICKER", "qox/qox_images/btn_yes_1.png"}, {"MONSTER", "images/share/gashapon_1.png"}}) {
      const auto shop = openShop(width, height);
      ASSERT_TRUE(shop);
      ASSERT_TRUE(tap(*shop, "text", tab));
      const json shown = run(*shop, "look")["objects"];
      std::optional<json> back, first;
      for (const json& object : shown) {
        if (object.value("image", "") == "qox/qox_images/btn_26.png") back = object["box"];
      }
      ASSERT_TRUE(back);
      for (const json& object : shown) {
        // The album's pictures are those the content scroller clips, below the tab strip's.
        if (!object.contains("clip") || !object.contains("image") || object["clip"][1] < 80) continue;
        const json& box = object["box"];
        const std::string where =
            fmt::format("{} on {} at {}x{}", object["image"].get<std::string>(), tab, width, height);
        EXPECT_GE(box[0].get<double>(), kPanelLeft + 10) << where;
        const bool underButton =
            box[0] < (*back)[2] && box[2] > (*back)[0] && box[1] < (*back)[3] && box[3] > (*back)[1];
        EXPECT_FALSE(underButton) << where;
        if (!first || box[0] < (*first)[0] || (box[0] == (*first)[0] && box[1] < (*first)[1])) first = box;
      }
      ASSERT_TRUE(first) << tab;
      const double x = (*first)[0].get<double>() * 0.7 + (*first)[2].get<double>() * 0.3;
      const double y = (*first)[1].get<double>() * 0.7 + (*first)[3].get<double>() * 0.3;
      ASSERT_TRUE(tapAt(*shop, x, y));
      EXPECT_EQ(run(*shop, "look")["scene"], "src.scene_other.scene_gift_shop")
          << tab << " at " << width << "x" << height;
      EXPECT_TRUE(find(*shop, "image", opened)) << tab << " at " << width << "x" << height;
    }
  }
}

TEST_F(GiftShopPlay, TheChestMovesPendingGoldIntoTheTotalAndKeepsARewardPaidDuringTheRun) {
  store("p1_gold_total", "100");
  store("p1_gold_inTheGame", "25");
  const auto shop = openShop();
  ASSERT_TRUE(shop);
  // A fixed time, not a settle: what follows comes while the coins fly.
  ASSERT_TRUE(tap(*shop, "image", "images/share/treasure_chest_11.png", 1000));
  qox::fst_addLocalNumData(qox::kGoldInTheGame, 200);  // A video watched while the coins fly.
  EXPECT_TRUE(tap(*shop, "text", "STICKER")) << "a tab during the run";
  EXPECT_EQ(stored("p1_gold_total"), "125");
  EXPECT_EQ(stored("p1_gold_inTheGame"), "200");
  EXPECT_TRUE(find(*shop, "text", "GOLD"));
  EXPECT_FALSE(find(*shop, "image", "images/share/airplane_.png")) << "the tab waited for the run";

  // Afterwards the shop answers again, and the next visit of the page finds the reward in the chest.
  ASSERT_TRUE(tap(*shop, "text", "GOLD"));
  ASSERT_TRUE(tap(*shop, "image", "images/share/treasure_chest_11.png"));
  EXPECT_EQ(stored("p1_gold_total"), "325");
  EXPECT_EQ(stored("p1_gold_inTheGame"), "0");
}

// Less than one coin in the chest still flies, moves and frees the shop.
TEST_F(GiftShopPlay, AChestOfLessThanOneCoinStillEmptiesAndLetsTheShopGoOn) {
  store("p1_gold_total", "100");
  store("p1_gold_inTheGame", "0.5");
  const auto shop = openShop();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(tap(*shop, "image", "images/share/treasure_chest_11.png"));
  EXPECT_EQ(stored("p1_gold_total"), "100.5");
  EXPECT_EQ(stored("p1_gold_inTheGame"), "0");
  ASSERT_TRUE(tap(*shop, "text", "STICKER"));
  EXPECT_TRUE(find(*shop, "image", "images/share/airplane_.png")) << "the tabs answer again";
}

TEST_F(GiftShopPlay, ABoughtStickerShowsInFullColourAndCostsItsPrice) {
  store("p1_gold_total", "150");
  const auto shop = openShop();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(tap(*shop, "text", "STICKER"));
  const std::optional<json> before = find(*shop, "image", "images/share/airplane_.png");
  ASSERT_TRUE(before);
  EXPECT_EQ((*before)["tint"][0], 0.0) << "a silhouette until bought";
  ASSERT_TRUE(tap(*shop, "image", "images/share/airplane_.png"));
  ASSERT_TRUE(tap(*shop, "image", "qox/qox_images/btn_yes_1.png"));
  EXPECT_EQ(stored("p1_gold_total"), "50");
  EXPECT_NE(stored("p1_sticker_data").find(R"("airplane":{"imgName":"airplane_.png","isBuy":true})"),
            std::string::npos);
  EXPECT_FALSE(find(*shop, "image", "qox/qox_images/btn_yes_1.png")) << "the popup has closed";
  EXPECT_EQ((*find(*shop, "image", "images/share/airplane_.png"))["tint"][0], 1.0);
}

// The stored id "house" holds a horse: the child must hear and read "horse", not "house".
TEST_F(GiftShopPlay, AStickerWhoseIdIsNotItsWordShowsAndSaysItsWord) {
  const auto shop = openShop();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(tap(*shop, "text", "STICKER"));
  const std::string horse = "images/share/horse_c3_1.png";
  const auto isInView = [&] {
    const std::optional<json> shown = find(*shop, "image", horse);
    return shown && (*shown)["box"][0].get<double>() > 0 && (*shown)["box"][2].get<double>() < 960;
  };
  for (int swipe = 0; swipe < 12 && !isInView(); ++swipe) {
    run(*shop, "down 800 250");  // A slow drag, so that the album does not fly past.
    for (int step = 1; step <= 6; ++step) {
      run(*shop, "wait 16");
      run(*shop, fmt::format("move {} 250", 800 - 50 * step));
    }
    run(*shop, "wait 400");
    run(*shop, "up 500 250");
    ASSERT_TRUE(settle(*shop)) << "the album glides to rest";
  }
  ASSERT_TRUE(tap(*shop, "image", horse));
  std::vector<std::string> played;
  ASSERT_TRUE(tapAt(*shop, 480, 320, &played));  // On the popup's picture.
  EXPECT_NE(std::ranges::find(played, "sounds/os/os_p002_horse.mp3"), played.end()) << json(played).dump();
  EXPECT_EQ(std::ranges::find(played, "sounds/os/os_p002_house.mp3"), played.end());
}

TEST_F(GiftShopPlay, AStickerThatCannotBeSavedChargesNothing) {
  store("p1_gold_total", "150");
  fs::create_directory(documents() / "p1_sticker_data");  // Can be neither read nor replaced.
  const auto shop = openShop();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(shop_steps::buySticker(*shop, "images/share/airplane_.png"));
  EXPECT_EQ(stored("p1_gold_total"), "150");
  EXPECT_TRUE(find(*shop, "image", "qox/qox_images/btn_yes_1.png")) << "the popup stays to say no";
}

TEST_F(GiftShopPlay, AThrowOfTheCaptureGameEndsInAResultThatCostsThePrice) {
  store("p1_gold_total", "230");
  const auto shop = openShop();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(shop_steps::openCapture(*shop)) << "the capsule of the detail";
  ASSERT_TRUE(tap(*shop, "image", "images/share/gashapon_2.png")) << "a ball";
  // The ball is picked up and let go where it lies.
  ASSERT_TRUE(tap(*shop, "image", "images/share/gashapon_2.png"));
  ASSERT_TRUE(shop_steps::resultOfThrow(*shop)) << "the throw ends in a result";
  EXPECT_EQ(stored("p1_gold_total"), "230") << "paid only at OK";
  ASSERT_TRUE(tap(*shop, "text", "OK"));
  EXPECT_EQ(stored("p1_gold_total"), "30");
}

// The total is there but cannot be read at the OK: the price is not taken from 0 over it, and the till stays quiet.
TEST_F(GiftShopPlay, APriceThatCannotBeTakenFromAnUnreadableTotalLeavesItAndRingsNoTill) {
  store("p1_gold_total", "230");
  const auto shop = openShop();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(shop_steps::openCapture(*shop));
  ASSERT_TRUE(tap(*shop, "image", "images/share/gashapon_2.png"));
  ASSERT_TRUE(tap(*shop, "image", "images/share/gashapon_2.png"));
  ASSERT_TRUE(shop_steps::resultOfThrow(*shop)) << "the throw ends in a result";
  const std::optional<json> ok = find(*shop, "text", "OK");
  ASSERT_TRUE(ok) << "the result is closed by its OK";
  ASSERT_FALSE(find(*shop, "text", "Price: 0")) << "this seed's throw has a price to take";
  shop->files().injectReadFault("p1_gold_total");
  const json& box = (*ok)["box"];
  const double x = (box[0].get<double>() + box[2].get<double>()) / 2 - 9,
               y = (box[1].get<double>() + box[3].get<double>()) / 2 + 6;
  std::vector<std::string> heard;
  ASSERT_TRUE(tapAt(*shop, x, y, &heard));
  EXPECT_GT(shop->files().readFaultsInjected(), 0) << "the OK read no total, so the fault was never met";
  EXPECT_FALSE(find(*shop, "text", "OK")) << "the result is closed all the same";
  EXPECT_EQ(stored("p1_gold_total"), "230");
  EXPECT_EQ(std::ranges::count(heard, "sounds/se/checkout_counter_.mp3"), 0) << "nothing was paid";
}

// A whole visit and the next: gold earned by a video, the chest opened, a sticker bought and a monster caught; after a
// restart the shop shows all of it again.
class GiftShopJourney : public GiftShopPlay {};

TEST_F(GiftShopJourney, GoldEarnedAndSpentOnAStickerAndAMonsterIsAllThereAfterARestart) {
  store("p1_gold_total", "9000");  // Enough for thirty throws, so that luck cannot fail the test.
  {
    const auto shop = openShop();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(tap(*shop, "text", "Get 200P"));
    run(*shop, "answer OK");
    bool isEarned = false;
    for (int second = 0; second < 60 && !isEarned; ++second)
      isEarned = (run(*shop, "wait 1000"), find(*shop, "text", "Reward earned")).has_value();
    ASSERT_TRUE(isEarned) << "the video runs to its reward";
    ASSERT_TRUE(tap(*shop, "text", "Close"));
    EXPECT_EQ(stored("p1_gold_inTheGame"), "200");

    ASSERT_TRUE(tap(*shop, "text", "GOLD")) << "as the shop asks, so that the page counts the reward";
    ASSERT_TRUE(tap(*shop, "image", "images/share/treasure_chest_11.png"));
    EXPECT_EQ(stored("p1_gold_total"), "9200");
    EXPECT_EQ(stored("p1_gold_inTheGame"), "0");

    ASSERT_TRUE(shop_steps::buySticker(*shop, "images/share/airplane_.png"));
    EXPECT_EQ(stored("p1_gold_total"), "9100");

    ASSERT_TRUE(shop_steps::openCapture(*shop));
    int throws = 0;
    std::optional<std::string> outcome;
    while (throws < 30 && outcome != "Get: Yes!") {
      ++throws;
      ASSERT_TRUE(shop_steps::throwAtTheRings(*shop)) << "throw " << throws;
      const auto thrown = shop_steps::resultOfThrow(*shop);
      ASSERT_TRUE(thrown) << "throw " << throws << " ends in a result";
      outcome = thrown->outcome;
      ASSERT_TRUE(tap(*shop, "text", "OK"));
    }
    ASSERT_EQ(outcome, "Get: Yes!") << "caught within " << throws << " throws";
    EXPECT_EQ(stored("p1_gold_total"), std::to_string(9100 - 200 * throws)) << "each throw costs the price";
  }

  const std::string total = stored("p1_gold_total");
  const auto shop = openShop();
  ASSERT_TRUE(shop);
  EXPECT_TRUE(find(*shop, "image", "qox/qox_images/num_3_" + std::string(1, total.front()) + ".png"));
  EXPECT_EQ(stored("p1_gold_total"), total);
  ASSERT_TRUE(tap(*shop, "text", "STICKER"));
  EXPECT_EQ((*find(*shop, "image", "images/share/airplane_.png"))["tint"][0], 1.0) << "the sticker is still bought";
  ASSERT_TRUE(tap(*shop, "text", "MONSTER"));
  const std::optional<json> monster = find(*shop, "image", "images/share/monster_1_1.png");
  ASSERT_TRUE(monster);
  EXPECT_EQ((*monster)["tint"][0], 1.0) << "the monster is still caught";
}

}  // namespace

namespace {

// A full disk: the gallery's file reads, but no save of it goes through. A drawn catch then gets away and is free.
TEST_F(GiftShopJourney, ACatchThatCannotBeSavedIsNeitherShownNorPaid) {
  store("p1_gold_total", "9000");
  store("p1_monster_data", R"({"monster_1_1": {"key": "monster_1_1", "imagesPathName": "images/share/monster_1_1.png",
    "price": 200, "captureQuantity": 0, "t_property": {"earth": 10, "water": 10, "fire": 10, "wind": 10}}})");
  fs::create_directory(documents() / "p1_monster_data.writing");
  const auto shop = openShop();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(shop_steps::openCapture(*shop));
  int paid = 0;
  bool isCatchLost = false;
  for (int throws = 1; throws <= 20 && !isCatchLost; ++throws) {
    ASSERT_TRUE(shop_steps::throwAtTheRings(*shop)) << "throw " << throws;
    const auto thrown = shop_steps::resultOfThrow(*shop);
    ASSERT_TRUE(thrown) << "throw " << throws << " ends in a result";
    ASSERT_NE(thrown->outcome, "Get: Yes!") << "throw " << throws << ": a catch not on file is no catch";
    isCatchLost = find(*shop, "text", "Price: 0").has_value();
    if (!isCatchLost) paid += 200;
    ASSERT_TRUE(tap(*shop, "text", "OK"));
    EXPECT_EQ(stored("p1_gold_total"), std::to_string(9000 - paid)) << "throw " << throws;
  }
  EXPECT_TRUE(isCatchLost) << "some throw is drawn a catch";
  EXPECT_EQ(json::parse(stored("p1_monster_data"))["monster_1_1"]["captureQuantity"], 0);
  EXPECT_TRUE(find(*shop, "image", "images/share/gashapon_2.png")) << "the game stays open for another throw";
}

}  // namespace
