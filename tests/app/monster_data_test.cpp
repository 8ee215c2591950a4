/*
 * Checks how the stored monster collection is merged with the built-in catalogue and how captures
 * are counted. Loading reads the file, swaps unusable records for the catalogue's and writes the
 * result back. A capture then changes the loaded data and saves the whole of it. The tests
 * therefore place or block the file before loading, and look at both the data in memory and the
 * file on disk.
 */
#include <filesystem>

#include "engine/core/json.hpp"
#include "qox/extensions/io.hpp"
#include "qox/extensions/table.hpp"
#include "qox/qox_fixture.hpp"
#include "src/list/monster_data.hpp"
#include "src/list/monster_list.hpp"
#include "src/names.hpp"

namespace app {
namespace {

using MonsterDataTest = qox::QoxTest;

// Reads the file afresh, so a check sees what was really written and not what the loaded data
// holds.
Json stored() { return qox::table::load(kMonsterDataFile).value; }

// Builds a well-formed record whose picture path follows from its key. Doubled braces are literal
// ones for fmt, and extra lands inside t_property, so it must begin with a comma.
Json storedRecord(std::string_view key, long long captures, const char* extra = "") {
  return Json::parse(fmt::format(R"({{"key": "{}", "imagesPathName": "images/share/{}.png", "price": 200,
    "captureQuantity": {}, "t_property": {{"earth": 0, "water": 2, "fire": 9, "wind": 0{}}}}})",
                                 key, key, captures, extra));
}

TEST_F(MonsterDataTest, StoredRecordsKeepTheirCountsAndWrongShapesTakeTheCatalogues) {
  Json file = Json::object();
  file["monster_1_7"] = storedRecord("monster_1_7", 4, R"(, "light": 1)");
  file["monster_1_8"] = storedRecord("monster_1_7", 2);  // Under another key than its own.
  file["monster_1_9"] = storedRecord("monster_1_9", 2);
  // The path climbs out of the picture folder, so the whole record is replaced, its count of 2
  // included.
  file["monster_1_9"]["imagesPathName"] = "images/share/../../../secret.png";
  file["monster_1_10"] = storedRecord("monster_1_10", 2);
  file["monster_1_10"]["captureQuantity"] = "2";  // Plainly 2.
  // This key is not in the catalogue but its record is well formed, so it is kept and makes the
  // collection one larger.
  file["monster_9_1"] = storedRecord("monster_9_1", 1);
  file["monster_9_2"] = "later";
  put(kMonsterDataFile, qox::toJson(file));

  const MonsterData data = fun_loadMonsterData();
  const MonsterMap catalogue = fun_getMonster_initData();
  EXPECT_EQ(data.monsters.at("monster_1_7").captureQuantity, 4);
  EXPECT_EQ(data.monsters.at("monster_1_10").captureQuantity, 2);
  for (const char* replaced : {"monster_1_8", "monster_1_9"}) {
    EXPECT_EQ(data.monsters.at(replaced), catalogue.at(replaced)) << replaced;
  }
  EXPECT_EQ(data.monsters.at("monster_9_1").captureQuantity, 1);
  EXPECT_FALSE(data.monsters.contains("monster_9_2"));
  EXPECT_EQ(data.monsters.size(), catalogue.size() + 1);

  const Json saved = stored();
  // The stored record survives whole, including the additional "light" entry.
  EXPECT_EQ(saved["monster_1_7"], file["monster_1_7"]);
  // A value that is no record stays out of the loaded data, yet the save must carry it along
  // unchanged.
  EXPECT_EQ(saved["monster_9_2"], "later");
  EXPECT_EQ(saved["monster_1_9"]["imagesPathName"], "images/share/monster_1_9.png");
}

TEST_F(MonsterDataTest, ACaptureCountsUpToItsBoundAndIsSavedWithTheWholeCollection) {
  MonsterData data = fun_loadMonsterData();
  EXPECT_TRUE(fun_addMonsterCapture(data, "monster_1_7"));
  EXPECT_EQ(stored()["monster_1_7"]["captureQuantity"], 1);
  EXPECT_EQ(stored().size(), data.monsters.size());

  data.monsters.at("monster_1_8").captureQuantity = kMaxCaptures;
  // At the bound a capture still succeeds, but the count stays where it is.
  EXPECT_TRUE(fun_addMonsterCapture(data, "monster_1_8"));
  EXPECT_EQ(stored()["monster_1_8"]["captureQuantity"], kMaxCaptures);
  EXPECT_FALSE(fun_addMonsterCapture(data, "monster_7_7"));
}

TEST_F(MonsterDataTest, ACaptureThatCannotBeSavedCountsNothing) {
  MonsterData data = fun_loadMonsterData();
  const auto before = contents(kMonsterDataFile);
  makeUnreadable("p1_monster_data.writing");  // Every write now fails.
  EXPECT_FALSE(fun_addMonsterCapture(data, "monster_1_7"));
  // The count in memory must agree with the file, so a failed save leaves it at 0.
  EXPECT_EQ(data.monsters.at("monster_1_7").captureQuantity, 0);
  EXPECT_EQ(contents(kMonsterDataFile), before);

  // The good file has to go first so that a directory can stand under its name.
  std::filesystem::remove_all(document(kMonsterDataFile));
  makeUnreadable(kMonsterDataFile);
  MonsterData unread = fun_loadMonsterData();
  // After a failed read the data holds just the catalogue. Saving it could overwrite a collection
  // that is merely out of reach, so the capture is refused.
  EXPECT_FALSE(fun_addMonsterCapture(unread, "monster_1_7"));
  EXPECT_TRUE(std::filesystem::is_directory(document(kMonsterDataFile)));
}

}  // namespace
}  // namespace app
