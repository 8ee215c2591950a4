// The word explorer's stored level and the gold a traced word pays.
#include <gtest/gtest.h>

#include "src/unit/u_01_05_0010_word_explorer/trace_level.hpp"
#include "src/unit/u_01_05_0010_word_explorer/trace_reward.hpp"

namespace app::unit::word_explorer {
namespace {

using engine::Json;

const qox::SettingEntry& levelOf(const qox::SettingDataSet& dataSet) {
  return dataSet.settings.at(std::string(kLevelKey));
}

TEST(WordExplorerLevel, AMissingOrForeignFileIsReplacedByTheDefault) {
  for (const std::optional<Json>& stored : {std::optional<Json>(), std::optional<Json>(Json::array({1, 2}))}) {
    const auto upgraded = upgradedDataSet(stored);
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(upgraded->verNum, 1);
    EXPECT_EQ(levelOf(*upgraded).defaultItemIndex, 3);
    EXPECT_FALSE(levelOf(*upgraded).recordItemIndex);
  }
}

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
    if (c.kept) {
      EXPECT_EQ(levelOf(*upgraded).setValue, Json(*c.kept));
    }
  }
}

TEST(WordExplorerLevel, TheCurrentVersionIsLeftAsItIsAndKeysOfOthersGo) {
  EXPECT_FALSE(upgradedDataSet(engine::parseJson(R"({"verNum": 1, "Word_Trace_Level": {"recordItemIndex": 4}})")));
  const auto upgraded = upgradedDataSet(engine::parseJson(R"({"verNum": 0, "Other": {"recordItemIndex": 1}})"));
  ASSERT_TRUE(upgraded);
  EXPECT_EQ(upgraded->settings.size(), 1u);
}

TEST(WordExplorerGold, EveryThreeCharactersPayOneAndNoWordPaysNothing) {
  for (const auto& [word, gold] : std::vector<std::pair<const char*, int>>{
           {"A", 1}, {"ox", 1}, {"apple", 1}, {"banana", 2}, {"ice cream", 3}, {"mountain climbing", 5}}) {
    EXPECT_EQ(goldFor(word), gold) << word;
  }
}

}  // namespace
}  // namespace app::unit::word_explorer
