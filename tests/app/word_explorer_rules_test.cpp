// The word explorer's stored level and the gold a traced word pays.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/app_fixture.hpp"

#include "qox/globals/var_palette.hpp"
#include "src/unit/u_01_05_0010_word_explorer/categories.hpp"
#include "src/unit/u_01_05_0010_word_explorer/number_view.hpp"
#include "src/unit/u_01_05_0010_word_explorer/test_words.hpp"
#include "src/unit/u_01_05_0010_word_explorer/trace_level.hpp"
#include "src/unit/u_01_05_0010_word_explorer/trace_reward.hpp"

namespace app::unit::word_explorer {
namespace {

using engine::Json;

// The lookup is by at(), which throws on a missing key, so a data set without the level setting
// fails the test at once.
const qox::SettingEntry& levelOf(const qox::SettingDataSet& dataSet) {
  return dataSet.settings.at(std::string(kLevelKey));
}

TEST(WordExplorerLevel, AMissingOrForeignFileIsReplacedByTheDefault) {
  // The empty optional stands for no stored file. The array is valid JSON but not an object with
  // settings, so it must be treated the same way and not read in part.
  for (const std::optional<Json>& stored : {std::optional<Json>(), std::optional<Json>(Json::array({1, 2}))}) {
    const auto upgraded = upgradedDataSet(stored);
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(upgraded->verNum, 1);
    EXPECT_EQ(levelOf(*upgraded).defaultItemIndex, 3);
    EXPECT_FALSE(levelOf(*upgraded).recordItemIndex);
  }
}

// A version that is lower than 1, is not a number or is absent counts as older. Of the stored
// choices 5, 2 and 1 survive while 9 and 0 are dropped, so choices count from 1 and the upper
// limit lies somewhere from 5 to 8.
TEST(WordExplorerLevel, AnOlderVersionKeepsTheChildsChoiceWhenItIsInRange) {
  struct Case {
    const char* stored;
    std::optional<int> kept;
  };
  for (const Case& c : {
           Case{R"({"verNum": 0, "Word_Trace_Level": {"recordItemIndex": 5, "setValue": 5}})", 5},
           Case{R"({"verNum": "old", "Word_Trace_Level": {"recordItemIndex": 2, "setValue": 2}})", 2},
           Case{R"({"Word_Trace_Level": {"recordItemIndex": 1}})", 1},
           Case{R"({"verNum": 0, "Word_Trace_Level": {"recordItemIndex": 9, "setValue": 9}})", std::nullopt},
           Case{R"({"verNum": 0, "Word_Trace_Level": {"recordItemIndex": 0}})", std::nullopt},
       }) {
    SCOPED_TRACE(c.stored);
    const auto upgraded = upgradedDataSet(engine::parseJson(c.stored));
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(upgraded->verNum, 1);
    EXPECT_EQ(levelOf(*upgraded).recordItemIndex, c.kept);
    // The third case stores no setValue, yet 1 is expected here: the upgrade has to fill setValue
    // from the kept recordItemIndex.
    if (c.kept) {
      EXPECT_EQ(levelOf(*upgraded).setValue, Json(*c.kept));
    }
  }
}

TEST(WordExplorerLevel, TheCurrentVersionIsLeftAsItIsAndKeysOfOthersGo) {
  // An empty result means there is nothing to upgrade, so the stored choice of 4 is not touched.
  EXPECT_FALSE(upgradedDataSet(engine::parseJson(R"({"verNum": 1, "Word_Trace_Level": {"recordItemIndex": 4}})")));
  const auto upgraded = upgradedDataSet(engine::parseJson(R"({"verNum": 0, "Other": {"recordItemIndex": 1}})"));
  ASSERT_TRUE(upgraded);
  EXPECT_EQ(upgraded->settings.size(), 1u);
}

TEST(WordExplorerGold, EveryThreeCharactersPayOneAndNoWordPaysNothing) {
  // The gold is the length divided by three, rounded down, but at least 1: "apple" has 5
  // characters and pays 1, "banana" has 6 and pays 2. The space counts too: "ice cream" pays 3 for
  // 9 characters, where its 8 letters alone would pay 2.
  for (const auto& [word, gold] : std::vector<std::pair<const char*, int>>{
           {"A", 1}, {"ox", 1}, {"apple", 1}, {"banana", 2}, {"ice cream", 3}, {"mountain climbing", 5}}) {
    EXPECT_EQ(goldFor(word), gold) << word;
  }
}

// The drawing reads the catalogue's lists from the data files.
class WordExplorerTest : public AppTest {
 protected:
  // GoogleTest builds a new fixture for each test, so the app is started before the test body asks
  // for categories.
  WordExplorerTest() { start(); }
};

TEST_F(WordExplorerTest, TenWordsAreDrawnFromTheTickedCategoriesEachAtMostOnce) {
  // Fixed seeds make a failing draw repeatable. The three draws of one round share the generator,
  // so adding or moving a draw changes the ones after it.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Random random(seed);
    const auto subjects = drawTestWords({"SUBJECTS"}, random);
    // This list has exactly ten words, so ten draws without a repeat must give the whole list.
    // Comparing sets leaves the order free.
    const auto list = wordsOf(categories()[13]);
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(std::set(subjects.begin(), subjects.end()), std::set(list.begin(), list.end()));

    const auto mixed = drawTestWords({"COLORS", "FRUITS", "FOODS"}, random);
    EXPECT_EQ(mixed.size(), 10u);
    EXPECT_EQ(std::set(mixed.begin(), mixed.end()).size(), 10u) << "orange is in all three lists";

    const auto letters = drawTestWords({"ALPHABETS"}, random);
    ASSERT_EQ(letters.size(), 10u);
    // The first letter decides which case the rest must have: a draw is all capitals or all small
    // letters, never a mixture.
    const bool capitals = std::isupper(static_cast<unsigned char>(letters[0][0]));
    for (const std::string& letter : letters) {
      ASSERT_EQ(letter.size(), 1u);
      EXPECT_EQ(static_cast<bool>(std::isupper(static_cast<unsigned char>(letter[0]))), capitals);
    }
  }
}

TEST(WordExplorerTestTime, AWordsTimeIsColouredForItsLength) {
  struct Case {
    const char* word;
    int seconds;
    Color colour;
  };
  // The limits grow by 5, 10 and 15 seconds a character. For the five letters of "three", 25 s is
  // still _G_, 50 s is _Y_ and 76 s is past 75 and so _W_, with blended steps between at 26 and
  // 70. "ice cream" is still _G_ at 45 s because its space counts as a ninth character.
  for (const Case& c : {Case{"A", 5, _G_}, Case{"A", 15, _R_}, Case{"A", 16, _W_}, Case{"three", 25, _G_},
                        Case{"three", 26, {0.33, 1, 0, 1}}, Case{"three", 50, _Y_}, Case{"three", 70, {1, 0.33, 0, 1}},
                        Case{"three", 76, _W_}, Case{"ice cream", 45, _G_}}) {
    EXPECT_EQ(wordTimeColour(c.word, c.seconds), c.colour) << c.word << " in " << c.seconds << " s";
  }
}

TEST(WordExplorerNumbers, EveryCountStandsInsideTheCountingArea) {
  for (int count = 1; count <= 20; ++count) {
    SCOPED_TRACE(count);
    const CountingLayout layout = countingLayout(count);
    ASSERT_EQ(layout.places.size(), static_cast<std::size_t>(count));
    // A square with diagonal d has the side d / √2, so half a side is d / 2 / √2: about 35 for the
    // 99 pixels used with twenty pictures.
    const double half = layout.pixelSize / 2 / std::sqrt(2.0);  // Pictures are sized by their diagonal.
    for (const Vec2& place : layout.places) {
      // The area stands 120 right of the panel's centre, between the divider and the panel's right edge.
      EXPECT_GE(120 + place.x - half, -231);
      EXPECT_LE(120 + place.x + half, 480);
      EXPECT_LE(place.y + half, 280);
      EXPECT_GT(place.y - half, -150) << "below the title";
    }
  }
  EXPECT_EQ(countingLayout(20).pixelSize, 99);
  // A set of two heights has two members just when they differ, so this shows that twenty pictures
  // do not all stand in one row.
  EXPECT_EQ(std::set<double>({countingLayout(20).places[0].y, countingLayout(20).places[19].y}).size(), 2u);
  EXPECT_EQ(numberWord(20), "twenty");
}

}  // namespace
}  // namespace app::unit::word_explorer
