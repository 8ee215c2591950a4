/*
 * Checks how stored sticker data is merged with the built-in catalogue on loading, and how a
 * purchase works across the sticker file and the gold counter. The tests write raw file contents
 * through the fixture, call the loading or buying function, then compare the returned value with
 * what is left on disk. Purchases are driven by a table whose rows share one folder, so the loop
 * has to clear what the previous row left before it sets up the next.
 */
#include <filesystem>

#include "engine/core/json.hpp"
#include "qox/extensions/io.hpp"
#include "qox/extensions/table.hpp"
#include "qox/qox_fixture.hpp"
#include "src/list/sticker_data.hpp"
#include "src/list/sticker_list.hpp"
#include "src/names.hpp"

namespace app {
namespace {

using StickerDataTest = qox::QoxTest;

// Goes through the table loader and not fun_loadStickerData, so the checks see the file itself and
// do not run the merge again.
Json stored() { return qox::table::load(kStickerDataFile).value; }

TEST_F(StickerDataTest, TheCatalogueFillsInWhatTheFileLacksAndKeepsWhatItHolds) {
  put(kStickerDataFile, R"({
    "ape": {"isBuy": true, "imgName": "ape_.png", "shine": 3},
    "kite": {"isBuy": true, "imgName": "kite_.png"},
    "cat": {"isBuy": "yes", "imgName": "cat_fighting_1.png"},
    "bee": {"isBuy": true, "imgName": "../../../etc/passwd.png"},
    "owl": {"isBuy": true, "imgName": "images/share/owl_.png"},
    "later": 5
  })");
  const StickerData data = fun_loadStickerData();

  EXPECT_EQ(data.stickers.size(), 110U);  // The catalogue's 109 and the kite.
  EXPECT_EQ(data.stickers.at("zombie"), (StickerRecord{.isBuy = false, .imgName = "zombie_.png"}));
  EXPECT_EQ(data.stickers.at("kite").imgName, "kite_.png");
  EXPECT_FALSE(data.stickers.contains("later"));
  // The whole record falls back to the catalogue's, not just the unusable field: the bought flag
  // is compared along with the name.
  for (const char* replaced : {"cat", "bee", "owl"}) {
    EXPECT_EQ(data.stickers.at(replaced), fun_getSticker_initData().at(replaced)) << replaced;
  }
  const Json file = stored();
  EXPECT_EQ(file["ape"], Json::parse(R"({"isBuy": true, "imgName": "ape_.png", "shine": 3})"));
  EXPECT_EQ(file["later"], 5);
  EXPECT_EQ(file["bee"]["imgName"], "bee_.png");
  // 109 catalogue entries, the kite and "later": an entry that cannot become a record is left out
  // of the data but stays in the file.
  EXPECT_EQ(file.size(), 111U);
}

struct Purchase {
  const char* name;
  double gold;
  const char* file;  // What "p1_sticker_data" holds first; nothing: no file.
  // Unreadable spoils the sticker file itself; WritesFail spoils the ".writing" name beside it, so
  // the file still reads but cannot be saved.
  enum { Plain, Unreadable, WritesFail } trouble = Plain;
  const char* id = "zebra";
  StickerPurchase result;
  double goldAfter;
};

// The price is 100: 250 leaves 150, 100 leaves 0, and 99 is refused. A sticker already bought
// answers Bought again but costs nothing, so 250 stays 250.
const Purchase kPurchases[] = {
    {"exactly the price", 100, nullptr, Purchase::Plain, "zebra", StickerPurchase::Bought, 0},
    {"a file to merge", 250, R"({"ape": {"isBuy": true, "imgName": "ape_.png"}})", Purchase::Plain, "zebra",
     StickerPurchase::Bought, 150},
    {"too little gold", 99, nullptr, Purchase::Plain, "zebra", StickerPurchase::TooLittleGold, 99},
    {"a file that cannot be read", 250, nullptr, Purchase::Unreadable, "zebra", StickerPurchase::NotSaved, 250},
    {"a save that fails", 250, "{}", Purchase::WritesFail, "zebra", StickerPurchase::NotSaved, 250},
    {"no such sticker", 250, "{}", Purchase::Plain, "unicorn_fish", StickerPurchase::NotSaved, 250},
    {"bought before", 250, R"({"zebra": {"isBuy": true, "imgName": "zebra_c3_1.png"}})", Purchase::Plain, "zebra",
     StickerPurchase::Bought, 250},
};

TEST_F(StickerDataTest, APurchaseSavesTheStickerFirstAndChargesOnlyWhenItWasSaved) {
  for (const Purchase& purchase : kPurchases) {
    SCOPED_TRACE(purchase.name);
    // An obstacle left by the previous row would make the next one fail as well. remove_all
    // accepts a path that does not exist, as on the first pass.
    std::filesystem::remove_all(document(kStickerDataFile));
    std::filesystem::remove_all(document("p1_sticker_data.writing"));
    put("p1_gold_total", qox::storedNumber(purchase.gold));
    if (purchase.file) put(kStickerDataFile, purchase.file);
    if (purchase.trouble == Purchase::Unreadable) makeUnreadable(kStickerDataFile);
    if (purchase.trouble == Purchase::WritesFail) makeUnreadable("p1_sticker_data.writing");
    // Taken once the obstacles are in place, so a refused purchase is compared with exactly the
    // state it met.
    const auto before = contents(kStickerDataFile);

    EXPECT_EQ(fun_buySticker(purchase.id), purchase.result);
    EXPECT_EQ(contents("p1_gold_total"), qox::storedNumber(purchase.goldAfter));
    if (purchase.result == StickerPurchase::Bought) {
      EXPECT_EQ(stored()[purchase.id]["isBuy"], true);
    } else {
      EXPECT_EQ(contents(kStickerDataFile), before);
    }
  }
}

}  // namespace
}  // namespace app
