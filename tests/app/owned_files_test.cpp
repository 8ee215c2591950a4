#include <filesystem>
#include <functional>

#include "engine/core/json.hpp"
#include "qox/extensions/io.hpp"
#include "qox/extensions/table.hpp"
#include "qox/qox_fixture.hpp"
#include "qox/storage/owned_catalogue.hpp"
#include "src/list/monster_data.hpp"
#include "src/list/monster_list.hpp"
#include "src/list/sticker_data.hpp"
#include "src/list/sticker_list.hpp"
#include "src/names.hpp"

namespace app {
namespace {

// Both files of what the child owns, as the shop opens them: what the page shows and the map it would save.
struct OwnedKind {
  std::string_view file;
  std::function<Json()> load;       // Opens the file as the page does and gives what it shows, as stored JSON.
  std::function<Json()> catalogue;  // The catalogue, as stored JSON.
};

const OwnedKind kStickers{kStickerDataFile, [] { return fun_loadStickerData().write(); },
                          [] { return StickerData::read(Json::object(), fun_getSticker_initData()).write(); }};
const OwnedKind kMonsters{kMonsterDataFile, [] { return fun_loadMonsterData().write(); },
                          [] { return MonsterData::read(Json::object(), fun_getMonster_initData()).write(); }};

struct Damage {
  const char* name;
  std::optional<std::string> bytes;  // Nothing: no file at all.
  bool isSetAside;
};

const Damage kDamages[] = {
    {"missing", std::nullopt, false},
    {"empty", "", true},
    {"cut short", R"({"ape": {"isBuy": true, "imgN)", true},
    {"garbage", "\xff\xfe\x01 not json", true},
    {"a list", "[1, 2]", true},
    {"a text", R"("p1")", true},
};

class OwnedFilesTest : public qox::QoxTest {
 protected:
  void SetUp() override {
    put("p1_gold_total", "250");
    put("recordWordEnglish_v1", R"({"verNum": 1})");
  }
  void expectOthersUnharmed() {
    EXPECT_EQ(contents("p1_gold_total"), "250");
    EXPECT_EQ(contents("recordWordEnglish_v1"), R"({"verNum": 1})");
  }
};

TEST_F(OwnedFilesTest, AFileThatDoesNotDecodeIsSetAsideBeforeTheCatalogueIsWritten) {
  for (const OwnedKind& kind : {kStickers, kMonsters}) {
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(std::string(kind.file) + ", " + damage.name);
      const std::string aside = std::string(kind.file) + ".damaged";
      std::filesystem::remove(document(kind.file));
      std::filesystem::remove(document(aside + "2"));
      put(aside, "set aside before");
      if (damage.bytes) put(kind.file, *damage.bytes);

      EXPECT_EQ(kind.load(), kind.catalogue());
      EXPECT_EQ(qox::table::load(kind.file).value, kind.catalogue());
      EXPECT_EQ(contents(aside), "set aside before");
      EXPECT_EQ(contents(aside + "2"), damage.isSetAside ? damage.bytes : std::nullopt);
      expectOthersUnharmed();
    }
  }
}

TEST_F(OwnedFilesTest, AFileThatCannotBeReadIsNeverWritten) {
  for (const OwnedKind& kind : {kStickers, kMonsters}) {
    SCOPED_TRACE(kind.file);
    makeUnreadable(kind.file);
    EXPECT_EQ(kind.load(), kind.catalogue());
    EXPECT_TRUE(std::filesystem::is_directory(document(kind.file)));
    EXPECT_FALSE(std::filesystem::exists(document(std::string(kind.file) + ".damaged")));
    expectOthersUnharmed();
  }
  EXPECT_EQ(consoleLinesWith("cannot be read"), 2);
}

// Loading saves the merge back and says whether that worked; a refused save leaves the file as it was.
TEST_F(OwnedFilesTest, ALoadSaysWhetherItsSaveWorked) {
  using Owned = storage::OwnedCatalogue<StickerRecord>;
  const auto read = [](std::string_view, const Json& entry) { return StickerRecord::read(entry); };
  const std::string stored = R"({"ape": {"isBuy": true, "imgName": "ape_.png"}})";
  put(kStickerDataFile, stored);
  const auto refusal = document(std::string(kStickerDataFile) + ".writing");
  std::filesystem::create_directory(refusal);  // Every write of the file now fails.
  const Owned refused = Owned::load(kStickerDataFile, fun_getSticker_initData(), read);
  EXPECT_FALSE(refused.isSaved);
  EXPECT_TRUE(refused.canWrite) << "the file is whole and may be written later";
  EXPECT_EQ(contents(kStickerDataFile), stored);
  std::filesystem::remove(refusal);
  EXPECT_TRUE(Owned::load(kStickerDataFile, fun_getSticker_initData(), read).isSaved);
  EXPECT_EQ(table::load(kStickerDataFile).value, refused.write());
}

}  // namespace
}  // namespace app
