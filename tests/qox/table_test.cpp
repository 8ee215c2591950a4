/*
 * Exercises the list and JSON helpers of table, then the small text and geometry helpers. Tests
 * that read the console or the stored files stand on the QoxTest fixture, whose helpers put files
 * in place and count printed lines, while the copy, count, text and math tests need no fixture.
 * Expected JSON is mostly written as text and parsed, so whole values are compared at once.
 */
#include <map>
#include <set>

#include "qox/extensions/math.hpp"
#include "qox/extensions/string.hpp"
#include "qox/extensions/table.hpp"
#include "qox/qox_fixture.hpp"

namespace qox {
namespace {

using TableTest = QoxTest;

TEST_F(TableTest, RandomSortKeepsTheElementsAndReachesEveryOrder) {
  std::vector<int> empty, one{7};
  EXPECT_TRUE(table::randomSort(empty).empty());
  EXPECT_EQ(table::randomSort(one), std::vector<int>{7});

  // Drawing from the whole list each time is not uniform, but every order of three comes up.
  std::map<std::vector<int>, int> seen;
  // Even an order that came up only once in ten shuffles would be missed by all 600 rounds with a
  // chance of 0.9^600, far below one in a billion.
  for (int round = 0; round < 600; ++round) {
    std::vector<int> list{1, 2, 3};
    ++seen[table::randomSort(list)];
    // Sorting takes away whatever order the list was left in, so the comparison tells only whether
    // an element was lost or doubled.
    std::ranges::sort(list);
    ASSERT_EQ(list, (std::vector<int>{1, 2, 3}));
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(TableTest, GetRandomDrawsEveryElementAndNothingFromAnEmptyList) {
  // The result is a pointer, so an empty list can answer with null; callers must check before they
  // dereference.
  EXPECT_EQ(table::getRandom(std::vector<int>{}), nullptr);
  const std::vector<int> list{1, 2, 3};
  std::set<int> drawn;
  // At even odds, one given element stays undrawn through 100 rounds with a chance of (2/3)^100,
  // about 2.5e-18.
  for (int round = 0; round < 100; ++round) drawn.insert(*table::getRandom(list));
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

TEST_F(TableTest, KeySortSortsByOneFieldEitherWay) {
  struct Card {
    std::string word;
    int score = 0;
  };
  std::vector<Card> cards{{"b", 2}, {"a", 3}, {"c", 1}};
  // Captures the cards by reference, so each call spells the order as it stands after the latest
  // sort.
  const auto words = [&] {
    std::string order;
    for (const Card& card : cards) order += card.word;
    return order;
  };
  // Low to high is the default: scores 1, 2, 3 belong to c, b, a.
  table::keySort(cards, &Card::score);
  EXPECT_EQ(words(), "cba");
  table::keySort(cards, &Card::score, table::Order::HighToLow);
  EXPECT_EQ(words(), "abc");
}

TEST(TableCopyTest, CopiesWriteOverTheTargetAndNeverShareAList) {
  const Json source = Json::parse(R"({"a": [1, 2], "b": {"c": "d"}})");
  Json copy = table::deepCopy(source);
  copy["a"].push_back(3);
  EXPECT_EQ(source["a"].size(), 2u);
  // The source wins where both have a member, so "a" turns from 0 into the list; "kept" is only in
  // the target and survives.
  EXPECT_EQ(table::shallowCopy(source, Json::parse(R"({"a": 0, "kept": true})")),
            Json::parse(R"({"a": [1, 2], "b": {"c": "d"}, "kept": true})"));
  // Lists are merged by position: 7 and 8 replace 1 and 2, and the 3 beyond the source's end
  // stays.
  EXPECT_EQ(table::deepCopy(Json::parse("[7, 8]"), Json::parse("[1, 2, 3]")), Json::parse("[7, 8, 3]"));
  EXPECT_EQ(table::shallowCopy(Json{}, Json::parse("[1]")), Json::parse("[1]")) << "an absent source";
  EXPECT_EQ(table::deepCopy(Json::parse("[]")), Json::array());
  // The target list has to become a record to take named members, and its items get keys that
  // count from 1, so the 7 ends up under "1".
  EXPECT_EQ(table::deepCopy(source, Json::parse("[7]")), Json::parse(R"({"1": 7, "a": [1, 2], "b": {"c": "d"}})"))
      << "a record into a list";
  EXPECT_EQ(table::deepCopy(Json::parse("[7]"), Json(5)), Json::parse("[7]")) << "a target that holds no members";
}

TEST(TableCountTest, KeysAndKindsOfMembers) {
  // The columns are the text, its number of keys, all numbers, all strings. Empty containers pass
  // both kind checks, having no member to fail them, while the bare 5 has no keys either and
  // passes neither.
  const std::tuple<const char*, std::size_t, bool, bool> cases[] = {
      {"[]", 0, true, true},
      {"{}", 0, true, true},
      {"[1, 2.5]", 2, true, false},
      {R"({"a": "x"})", 1, false, true},
      {R"([1, "x"])", 2, false, false},
      {"5", 0, false, false},
  };
  for (const auto& [text, keys, allNum, allStr] : cases) {
    const Json value = Json::parse(text);
    EXPECT_EQ(table::keyLength(value), keys) << text;
    EXPECT_EQ(table::isAllNum(value), allNum) << text;
    EXPECT_EQ(table::isAllStr(value), allStr) << text;
  }
  std::vector<int> list{1, 2, 3};
  EXPECT_EQ(table::reverse(list), (std::vector<int>{3, 2, 1}));
}

TEST_F(TableTest, OneLevelDumpsNameNestedMembersByKind) {
  table::print_deep1(Json::parse(R"({"n": 1, "s": "x", "l": [1, [2]]})"));
  EXPECT_EQ(consoleLinesWith("--vv--\trecord\t--vv"), 1);
  EXPECT_EQ(consoleLinesWith("\tn\t1"), 1);
  EXPECT_EQ(consoleLinesWith("\ts\tx"), 1);
  EXPECT_EQ(consoleLinesWith("\tl\tlist"), 1);
  EXPECT_EQ(consoleLinesWith("\t0\t"), 0) << "one level only";
  EXPECT_EQ(consoleLinesWith("--^^--\trecord\t--^^"), 1);
  table::print_deep1(Json(3));
  EXPECT_EQ(consoleLinesWith("not table ...\t3"), 1);
}

TEST_F(TableTest, SaveAndLoadRoundTripAndTellMissingFromUndecodable) {
  const Json record = Json::parse(R"({"verNum": 2, "list": [1, 2.5, "three"], "nested": {"on": true}})");
  ASSERT_TRUE(table::save(record, "record"));
  EXPECT_EQ(table::load("record").value, record);
  EXPECT_EQ(table::load("absent").status, table::JsonFile::Status::Missing);
  // Asking for a missing file must not create it.
  EXPECT_FALSE(exists("absent"));
  // The text breaks off after the colon, so the file can be read but not decoded.
  put("broken", "{\"a\": ");
  EXPECT_EQ(table::load("broken").status, table::JsonFile::Status::Undecodable);
  makeUnreadable("folder");
  EXPECT_EQ(table::load("folder").status, table::JsonFile::Status::Unreadable);
}

TEST_F(TableTest, PointListsKeepACommaAfterEveryPoint) {
  const table::Point points[] = {{12, -3.54}, {0.25, 7}};
  ASSERT_TRUE(table::saveXY2Json(points, "stroke.json"));
  // Numbers are cut to one decimal and whole ones carry none. 0.25 lies exactly halfway and goes
  // to the even digit, 0.2.
  EXPECT_EQ(contents("stroke.json"), "[\n\t{\"x\":12,\t\t\"y\":-3.5},\n\t{\"x\":0.2,\t\t\"y\":7},\n]\n");
  // parseJson has to accept the comma before the closing bracket, or saved strokes could not be
  // read back.
  EXPECT_EQ(parseJson(*contents("stroke.json")), Json::parse(R"([{"x": 12, "y": -3.5}, {"x": 0.2, "y": 7}])"));
}

TEST(TextTest, WordsAndLetters) {
  // The rest of the first word is lowered as well: "APPLE" gives "Apple", not "APPLE" unchanged.
  EXPECT_EQ(string::first_upper("APPLE pie"), "Apple pie");
  EXPECT_EQ(string::first_upper("Find "), "Find ");
  EXPECT_EQ(string::first_upper("1st"), "1st");
  EXPECT_EQ(string::replace("ice cream", " ", "_"), "ice_cream");
  EXPECT_EQ(string::replace("T-shirt", "-", ""), "Tshirt");
  // "ce" does occur in "ice", yet nothing changes; the replacements above each look for a single
  // character.
  EXPECT_EQ(string::replace("ice cream", "ce", "_"), "ice cream");
  for (const char* letter : {"A", "z"}) EXPECT_TRUE(string::isAlphabet(letter)) << letter;
  // "é" is one letter to a reader but takes more than one byte in UTF-8.
  for (const char* other : {"ab", "1", "", "é"}) EXPECT_FALSE(string::isAlphabet(other)) << other;
  // The word need not be all capitals: "ca" before the T does no harm.
  EXPECT_TRUE(string::isItUpper("caT"));
  EXPECT_FALSE(string::isItUpper("cat1"));
  EXPECT_TRUE(string::isItLower("CAt"));
  EXPECT_FALSE(string::isItLower("CAT!"));
}

TEST(MathTest, PointInRectIncludesItsEdges) {
  EXPECT_TRUE(math::pointInRect({10, 20}, {10, 20}, {5, 5}));
  // 10 + 5 and 20 + 5 are the last values inside; 15.01 is already out.
  EXPECT_TRUE(math::pointInRect({15, 25}, {10, 20}, {5, 5}));
  EXPECT_FALSE(math::pointInRect({15.01, 25}, {10, 20}, {5, 5}));
}

}  // namespace
}  // namespace qox
