#include "qox/globals/fun_simple_tool/word_record.hpp"
#include "qox/extensions/table.hpp"
#include "qox/qox_fixture.hpp"

namespace qox {
namespace {

using WordRecordTest = QoxTest;

Json stored() { return table::load(kWordRecordFile).value; }

TEST_F(WordRecordTest, CountsEachKindOfEachWordAndTheUpdates) {
  fst_setEnglishWordRecord(kWordRecordFile, "cat", RecordKind::Sound);
  EXPECT_EQ(stored(), Json::parse(R"({"verNum": 1, "cat": {"sound": 1}})"));
  fst_setEnglishWordRecord(kWordRecordFile, "cat", RecordKind::Write);
  fst_setEnglishWordRecord();
  EXPECT_EQ(stored(), Json::parse(R"({"verNum": 3, "cat": {"sound": 1, "write": 1}, "nil": {"sound": 1}})"));
}

TEST_F(WordRecordTest, KeepsWhatALaterVersionAddedAndCountsOverWhatIsNoCount) {
  put(kWordRecordFile, R"({"verNum": 7, "dog": {"sound": 2, "colour": "brown"}, "sun": {"write": "x"}, "moon": 4,})");
  fst_setEnglishWordRecord(kWordRecordFile, "sun", RecordKind::Write);
  EXPECT_EQ(stored(),
            Json::parse(R"({"verNum": 8, "dog": {"sound": 2, "colour": "brown"}, "sun": {"write": 1}, "moon": {}})"));
}

TEST_F(WordRecordTest, ListsWordsByTheirLowerCaseFormsCapitalFirst) {
  put(kWordRecordFile, R"({"verNum": 5, "b": {}, "A": {}, "a": {}, "apple": {}, "B": {}, "Zoo": {}, "ice cream": {}})");
  EXPECT_EQ(fst_getEnglishWordRecordKey(), (std::vector<std::string>{"A", "a", "apple", "B", "b", "ice cream", "Zoo"}));
  put(kWordRecordFile, R"({"verNum": 5})");
  EXPECT_TRUE(fst_getEnglishWordRecordKey().empty());
  EXPECT_TRUE(fst_getEnglishWordRecordKey("no such record").empty());
}

TEST_F(WordRecordTest, AnUndecodableRecordIsSetAsideBeforeANewOneBegins) {
  for (const char* damaged : {"", R"({"verNum": 3, "cat": {"so)", "\xff\xfe garbage", "[1, 2]"}) {
    put(kWordRecordFile, damaged);
    EXPECT_TRUE(fst_getEnglishWordRecordKey().empty());
    fst_setEnglishWordRecord(kWordRecordFile, "cat");
    EXPECT_EQ(stored(), Json::parse(R"({"verNum": 1, "cat": {"sound": 1}})"));
  }
  EXPECT_EQ(contents("recordWordEnglish_v1.damaged"), "");
  EXPECT_EQ(contents("recordWordEnglish_v1.damaged2"), R"({"verNum": 3, "cat": {"so)");
  EXPECT_EQ(contents("recordWordEnglish_v1.damaged3"), "\xff\xfe garbage");
  EXPECT_EQ(contents("recordWordEnglish_v1.damaged4"), "[1, 2]");
}

TEST_F(WordRecordTest, ARecordThatCannotBeReadIsLeftAlone) {
  makeUnreadable(kWordRecordFile);
  fst_setEnglishWordRecord(kWordRecordFile, "cat");
  EXPECT_TRUE(std::filesystem::is_directory(document(kWordRecordFile)));
  EXPECT_FALSE(std::filesystem::exists(document("recordWordEnglish_v1.damaged")));
  EXPECT_EQ(consoleLinesWith("cannot be read"), 1);
}

}  // namespace
}  // namespace qox
