/*
 * Covers the stored record of how often each word was heard and written. An update reads the file,
 * adds one to a word's count and to verNum, and writes the whole back. Whatever can still be read
 * of a damaged file is carried over, and the file as it was is kept under another name first. The
 * listing takes the same tolerant way in but writes nothing. Most tests put a text in place, make
 * one call and compare the decoded result.
 */
#include "qox/storage/word_record.hpp"
#include "qox/extensions/table.hpp"
#include "qox/qox_fixture.hpp"

namespace qox {
namespace {

using WordRecordTest = QoxTest;

// Decoded before comparing, so blanks and the order of keys in the file do not matter.
Json stored() { return table::load(kWordRecordFile).value; }

// verNum goes up with every update, whichever word it is for: three calls make 3. A call without
// arguments counts a sound for the word "nil".
TEST_F(WordRecordTest, CountsEachKindOfEachWordAndTheUpdates) {
  fst_setEnglishWordRecord(kWordRecordFile, "cat", RecordKind::Sound);
  EXPECT_EQ(stored(), Json::parse(R"({"verNum": 1, "cat": {"sound": 1}})"));
  fst_setEnglishWordRecord(kWordRecordFile, "cat", RecordKind::Write);
  fst_setEnglishWordRecord();
  EXPECT_EQ(stored(), Json::parse(R"({"verNum": 3, "cat": {"sound": 1, "write": 1}, "nil": {"sound": 1}})"));
}

TEST_F(WordRecordTest, KeepsWhatALaterVersionAddedAndCountsOverWhatIsNoCount) {
  // One update meets several oddities: a comma before the last brace, a count that is text and
  // starts again at 1, a word that is a bare number and becomes an empty entry, and a field the
  // code does not count, which is kept.
  put(kWordRecordFile, R"({"verNum": 7, "dog": {"sound": 2, "colour": "brown"}, "sun": {"write": "x"}, "moon": 4,})");
  fst_setEnglishWordRecord(kWordRecordFile, "sun", RecordKind::Write);
  EXPECT_EQ(stored(),
            Json::parse(R"({"verNum": 8, "dog": {"sound": 2, "colour": "brown"}, "sun": {"write": 1}, "moon": {}})"));
}

// Words are compared in lower case, so "ice cream" comes before "Zoo", and of two that are then
// equal the capital one is first. verNum is no word and is left out; a record that does not exist
// lists nothing.
TEST_F(WordRecordTest, ListsWordsByTheirLowerCaseFormsCapitalFirst) {
  put(kWordRecordFile, R"({"verNum": 5, "b": {}, "A": {}, "a": {}, "apple": {}, "B": {}, "Zoo": {}, "ice cream": {}})");
  EXPECT_EQ(fst_getEnglishWordRecordKey(), (std::vector<std::string>{"A", "a", "apple", "B", "b", "ice cream", "Zoo"}));
  put(kWordRecordFile, R"({"verNum": 5})");
  EXPECT_TRUE(fst_getEnglishWordRecordKey().empty());
  EXPECT_TRUE(fst_getEnglishWordRecordKey("no such record").empty());
}

// One count of "cat" heard, on each stored record: what it then holds, and whether the file as it was is kept aside.
TEST_F(WordRecordTest, EveryEntryThatCanBeReadIsKeptAndTheOriginalIsSetAsideWheneverAnythingIsNot) {
  // The padding alone is as long as the limit, so the text around it takes the file over.
  const std::string big = R"({"verNum": 1, "pad": {"x": ")" + std::string(kMaxWordRecordBytes, 'a') + R"("}})";
  struct Case {
    std::string stored;
    const char* after;
    // True when anything in the old text was lost or read as something else, even if every word
    // survived.
    bool isSetAside;
  };
  // Counting goes on from what was read: the record cut off inside "cat" still yields verNum 3 and
  // so becomes 4, while "cat" starts at 1. A count of "3" reads as 3 and becomes 4, and 2.5 reads
  // as 2 and becomes 3. Valid JSON that is not an object, such as a list, gives nothing to keep.
  const Case cases[] = {
      {R"({"verNum": 2, "cat": {"sound": 1}})", R"({"verNum": 3, "cat": {"sound": 2}})", false},
      {"", R"({"verNum": 1, "cat": {"sound": 1}})", true},
      {"\xff\xfe garbage", R"({"verNum": 1, "cat": {"sound": 1}})", true},
      {"[1, 2]", R"({"verNum": 1, "cat": {"sound": 1}})", true},
      {R"({"verNum": 3, "cat": {"so)", R"({"verNum": 4, "cat": {"sound": 1}})", true},
      // One bad byte between entries, or inside one: only that one is lost.
      {"{\"verNum\": 5, \"dog\": {\"sound\": 2},\x01 \"cat\": {\"sound\": 1, \"write\": 3}}",
       R"({"verNum": 6, "dog": {"sound": 2}, "cat": {"sound": 2, "write": 3}})", true},
      {"{\"verNum\": 5, \"sun\": {\"write\": 1\x01}, \"dog\": {\"sound\": 2, \"hue\": {\"r\": 1}}}",
       R"({"verNum": 6, "dog": {"sound": 2, "hue": {"r": 1}}, "cat": {"sound": 1}})", true},
      // Near shapes read as what they plainly mean: a fraction rounded down, a number written as text.
      {R"({"verNum": 2.5, "cat": {"sound": "3", "write": 1.5}})", R"({"verNum": 3, "cat": {"sound": 4, "write": 1}})",
       true},
      {R"({"verNum": 1, "cat": {"sound": "often", "write": true}, "moon": 4})",
       R"({"verNum": 2, "cat": {"sound": 1}, "moon": {}})", true},
      // Numbers no child reaches: held at the most, and counting no further; a negative one is no count.
      {R"({"verNum": 9223372036854775807, "cat": {"sound": 18446744073709551615, "write": -4}})",
       R"({"verNum": 999999999, "cat": {"sound": 999999999}})", true},
      {R"({"verNum": 999999999, "cat": {"sound": 999999999}})", R"({"verNum": 999999999, "cat": {"sound": 999999999}})",
       false},
      {R"({"verNum": 1e300, "cat": {"sound": -1e300}})", R"({"verNum": 999999999, "cat": {"sound": 1}})", true},
      {big, R"({"verNum": 1, "cat": {"sound": 1}})", true},  // Far longer than any record: not decoded at all.
  };
  for (const Case& c : cases) {
    // Names the failing case by its first 60 characters, as one of them is huge.
    SCOPED_TRACE(c.stored.substr(0, 60));
    put(kWordRecordFile, c.stored);
    fst_setEnglishWordRecord(kWordRecordFile, "cat");
    EXPECT_EQ(stored(), Json::parse(c.after));
    if (c.isSetAside) {
      // The copy holds the old text byte for byte, bad bytes included.
      EXPECT_EQ(contents("recordWordEnglish_v1.damaged"), c.stored);
      // Needed before the next case: a copy already there is not overwritten, so the next one
      // would go under another name.
      std::filesystem::remove(document("recordWordEnglish_v1.damaged"));
    } else {
      EXPECT_FALSE(exists("recordWordEnglish_v1.damaged"));
    }
  }
}

// The first update leaves a sound record behind, so the second text has to be put in its place.
// Its copy takes the next free name, and the older copy still holds "one".
TEST_F(WordRecordTest, WhatIsSetAsideNeverCoversWhatWasSetAsideBefore) {
  for (const char* damaged : {"one", "two"}) {
    put(kWordRecordFile, damaged);
    fst_setEnglishWordRecord(kWordRecordFile, "cat");
  }
  EXPECT_EQ(contents("recordWordEnglish_v1.damaged"), "one");
  EXPECT_EQ(contents("recordWordEnglish_v1.damaged2"), "two");
}

TEST_F(WordRecordTest, TheListingHoldsTheWordsThatCanBeReadOfADamagedRecord) {
  // Damaged twice, by a stray byte between the entries and a missing last brace, yet both words
  // are found.
  put(kWordRecordFile, "{\"verNum\": 5, \"dog\": {\"sound\": 2},\x01 \"Cat\": {\"sound\": 1}");
  EXPECT_EQ(fst_getEnglishWordRecordKey(), (std::vector<std::string>{"Cat", "dog"}));
  EXPECT_EQ(contents(kWordRecordFile), "{\"verNum\": 5, \"dog\": {\"sound\": 2},\x01 \"Cat\": {\"sound\": 1}")
      << "reading changes nothing";
}

// The path is a directory here, so there is no text to recover or set aside. Starting a new record
// could cost the old one, so the count is dropped and the console says so once.
TEST_F(WordRecordTest, ARecordThatCannotBeReadIsLeftAlone) {
  makeUnreadable(kWordRecordFile);
  fst_setEnglishWordRecord(kWordRecordFile, "cat");
  EXPECT_TRUE(std::filesystem::is_directory(document(kWordRecordFile)));
  EXPECT_FALSE(std::filesystem::exists(document("recordWordEnglish_v1.damaged")));
  EXPECT_EQ(consoleLinesWith("cannot be read"), 1);
}

}  // namespace
}  // namespace qox
