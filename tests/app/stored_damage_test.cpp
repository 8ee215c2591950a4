// Stored files of gold, stickers and monsters found damaged, in near shapes or half written: every entry that can be
// read is kept, nothing is destroyed, and gold is neither lost nor doubled.
#include <filesystem>
#include <string>

#include "engine/core/json.hpp"
#include "qox/extensions/table.hpp"
#include "qox/qox_fixture.hpp"
#include "qox/storage/counter.hpp"
#include "qox/storage/local_num_data.hpp"
#include "src/list/monster_data.hpp"
#include "src/list/monster_list.hpp"
#include "src/list/sticker_data.hpp"
#include "src/names.hpp"
#include "src/scene_other/gift_shop/chest_transfer.hpp"

namespace app {
namespace {

using namespace std::string_literals;

class StoredDamageTest : public qox::QoxTest {
 protected:
  // The bytes set aside stand beside the file under its name plus ".damaged"; no value means that
  // nothing was set aside.
  std::optional<std::string> aside(std::string_view name) const { return contents(std::string(name) + ".damaged"); }
};

// A counter holding anything but a number reads as 0 only once its bytes are kept beside it.
TEST_F(StoredDamageTest, ADamagedGoldCounterIsSetAsideBeforeItCountsAsNothing) {
  // The s suffix matters for the second value: it keeps both zero bytes, six characters in all,
  // where a plain C string would end at a valid "5000". 1e400 is well-formed but lies beyond the
  // range of a double.
  for (const std::string& bytes : {"5000x"s, "5000\0\0"s, "5000\n5001"s, "1e400"s, " "s}) {
    SCOPED_TRACE(bytes);
    // Copies from the previous round go first, so that a match below can only come from this one.
    std::filesystem::remove(document(kGoldTotal.data() + ".damaged"s));
    std::filesystem::remove(document(kGoldInTheGame.data() + ".damaged"s));
    put(kGoldTotal, bytes);
    put(kGoldInTheGame, bytes);

    EXPECT_EQ(fst_getLocalNumData(kGoldTotal), 0);
    // Reading alone already rewrites the damaged counter as "0".
    EXPECT_EQ(contents(kGoldTotal), "0");
    EXPECT_EQ(aside(kGoldTotal), bytes);
    // The addition is the first access to this counter, so it has to set the bytes aside by itself
    // before it counts 0 + 7.
    EXPECT_EQ(fst_addLocalNumData(kGoldInTheGame, 7), 7);
    EXPECT_EQ(contents(kGoldInTheGame), "7");
    EXPECT_EQ(aside(kGoldInTheGame), bytes);
  }
}

// The chest's move cut between its writes, whichever counter is written second: at the next start the gold is moved
// once, never doubled nor lost.
TEST_F(StoredDamageTest, AChestMoveCutShortIsCompletedOnceAtTheNextStart) {
  for (const std::string_view failing : {kGoldTotal, kGoldInTheGame}) {
    SCOPED_TRACE(failing);
    put(kGoldTotal, "100");
    put(kGoldInTheGame, "50");
    const auto refusal = document(std::string(failing) + ".writing");
    // A directory standing at the temporary name cannot be opened as a file for writing.
    std::filesystem::create_directory(refusal);  // Every write of that counter now fails.
    const std::optional<double> total = fun_moveGoldToTotal(50);
    std::filesystem::remove(refusal);

    // The move may be refused, but if it reports a total, that must be 100 + 50 = 150.
    EXPECT_EQ(total.value_or(150), 150);
    EXPECT_TRUE(storage::settleCounterMove());  // As the next start does.
    EXPECT_EQ(fst_getLocalNumData(kGoldTotal) + fst_getLocalNumData(kGoldInTheGame), 150);
    // A reported move ends as 150 and 0, a refused one stays at 100 and 50; the sum is 150 either
    // way.
    EXPECT_EQ(fst_getLocalNumData(kGoldTotal), total ? 150 : 100);
    // A record left behind would be applied by a later access to the counters, over whatever they
    // hold by then.
    EXPECT_FALSE(std::filesystem::exists(document(storage::kCounterMoveFile)));
  }
}

TEST_F(StoredDamageTest, AMoveRecordLeftByAKillIsCompletedAndOneCutOffIsSetAsideUnused) {
  put(kGoldTotal, "100");
  put(kGoldInTheGame, "50");
  // The record holds the resulting values, 0 and 100 + 50 = 150, and not the amount moved, so
  // writing them over a counter that already has its new value changes nothing.
  put(storage::kCounterMoveFile, R"({"p1_gold_inTheGame":0,"p1_gold_total":150})");
  // Reading one counter completes the move for both.
  EXPECT_EQ(fst_getLocalNumData(kGoldInTheGame), 0);
  EXPECT_EQ(contents(kGoldTotal), "150");

  // A record that does not parse changes neither counter: the one in the game goes from 0 to 1
  // through the addition, and the total stays 150.
  put(storage::kCounterMoveFile, R"({"p1_gold_inTheGame":0,"p1_gold_to)");
  EXPECT_EQ(fst_addLocalNumData(kGoldInTheGame, 1), 1);
  EXPECT_EQ(contents(kGoldTotal), "150");
  EXPECT_EQ(aside(storage::kCounterMoveFile), R"({"p1_gold_inTheGame":0,"p1_gold_to)");
}

struct StickerCase {
  const char* name;
  std::string bytes;
  bool isApeBought;
  // The kite is the last entry, so it tells whether reading went on past the damage.
  bool isKiteKept;
  // Copied marks the rows whose JSON parses but holds an odd flag, Moved those whose JSON does not
  // parse. The test expects the same bytes set aside for both.
  enum { Untouched, Copied, Moved } original;  // What becomes of the bytes as found.
};

const std::string kKite = R"("kite": {"isBuy": true, "imgName": "kite_.png"})";
// The flag is pasted in as raw JSON, so a text value has to bring its own quotes.
std::string apeWith(std::string_view isBuy) {
  return R"({"ape": {"isBuy": )" + std::string(isBuy) + R"(, "imgName": "ape_.png"}, )" + kKite + "}";
}

// The rows are built at start-up from kKite, which therefore has to be defined above them. In the
// bad byte row the damage sits inside bee's flag, between ape and kite, and both neighbours must
// survive it.
const StickerCase kStickerCases[] = {
    {"as written", apeWith("true"), true, true, StickerCase::Untouched},
    {"one for bought", apeWith("1"), true, true, StickerCase::Copied},
    {"true as text", apeWith(R"("true")"), true, true, StickerCase::Copied},
    {"zero for not bought", apeWith("0"), false, true, StickerCase::Copied},
    {"no flag", apeWith("2"), false, true, StickerCase::Copied},
    {"one bad byte in another entry",
     R"({"ape": {"isBuy": true, "imgName": "ape_.png"}, "bee": {"isBuy": t)"s + '\x01' +
         R"(rue, "imgName": "bee_.png"}, )" + kKite + "}",
     true, true, StickerCase::Moved},
    {"a comma lost", R"({"ape": {"isBuy": true, "imgName": "ape_.png"} )" + kKite + "}", true, true,
     StickerCase::Moved},
    {"cut off in the last entry", R"({"ape": {"isBuy": true, "imgName": "ape_.png"}, "kite": {"isBuy": tr)", true,
     false, StickerCase::Moved},
};

TEST_F(StoredDamageTest, EveryStickerThatCanBeReadIsKeptAndTheBytesAsFoundAreNeverLost) {
  for (const StickerCase& c : kStickerCases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(document("p1_sticker_data.damaged"));
    put(kStickerDataFile, c.bytes);
    const StickerData data = fun_loadStickerData();
    EXPECT_EQ(data.stickers.at("ape").isBuy, c.isApeBought);
    EXPECT_EQ(data.stickers.contains("kite"), c.isKiteKept);
    EXPECT_EQ(aside(kStickerDataFile), c.original == StickerCase::Untouched ? std::nullopt : std::optional(c.bytes));
    // After loading, the file holds a real boolean: a 1 or "true" has become true, a 0 or 2 false.
    const Json saved = qox::table::load(kStickerDataFile).value;
    EXPECT_EQ(saved["ape"]["isBuy"], c.isApeBought) << "written back in its own shape";
    EXPECT_EQ(fun_loadStickerData().stickers.at("ape").isBuy, c.isApeBought) << "and read so again";
  }
}

struct MonsterCase {
  const char* name;
  const char* field;  // Of monster_1_7, or "earth" of its strengths.
  Json value;
  long long captures;  // As read; the catalogue's 0 for a damaged record.
  bool isCopied;       // The bytes as found kept aside.
};

// The stored record has 4 captures. A price or strength row that reads 0 therefore shows the whole
// record replaced by the catalogue's, while a count that is merely too large is cut to
// kMaxCaptures.
const MonsterCase kMonsterCases[] = {
    {"as written", "captureQuantity", 4, 4, false},
    {"the largest signed count", "captureQuantity", 9223372036854775807LL, kMaxCaptures, true},
    {"the largest unsigned count", "captureQuantity", 18446744073709551615ULL, kMaxCaptures, true},
    {"a count past any integer", "captureQuantity", 1e300, kMaxCaptures, true},
    {"a count as text", "captureQuantity", "4", 4, true},
    {"a count below 0", "captureQuantity", -1, 0, true},
    {"a fraction of a count", "captureQuantity", 2.5, 0, true},
    {"a price below 0", "price", -200, 0, true},
    {"a price past all gold", "price", 1e18, 0, true},
    {"a strength past the scale", "earth", 1000000000000LL, 0, true},
};

TEST_F(StoredDamageTest, MonsterNumbersAreRangeCheckedBeforeAnyArithmetic) {
  const MonsterRecord catalogued = fun_getMonster_initData().at("monster_1_7");
  for (const MonsterCase& c : kMonsterCases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(document("p1_monster_data.damaged"));
    MonsterRecord stored = catalogued;
    stored.captureQuantity = 4;
    // The entry comes from the record's own write(), so the one value replaced below is the only
    // thing out of order.
    Json entry = stored.write();
    (std::string_view(c.field) == "earth" ? entry["t_property"]["earth"] : entry[c.field]) = c.value;
    const std::string bytes = qox::toJson(Json{{"monster_1_7", entry}});
    put(kMonsterDataFile, bytes);

    MonsterData data = fun_loadMonsterData();
    const MonsterRecord& read = data.monsters.at("monster_1_7");
    EXPECT_EQ(read.captureQuantity, c.captures);
    EXPECT_GE(read.price, 0);
    EXPECT_EQ(aside(kMonsterDataFile), c.isCopied ? std::optional(bytes) : std::nullopt);
    ASSERT_TRUE(fun_addMonsterCapture(data, "monster_1_7"));
    // One capture more turns 4 into 5 and 0 into 1, but kMaxCaptures stays as it is and does not
    // overflow.
    EXPECT_EQ(data.monsters.at("monster_1_7").captureQuantity, std::min(c.captures + 1, kMaxCaptures));
  }
}

}  // namespace
}  // namespace app
