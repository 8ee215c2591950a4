// The placeholder unit catalogue: one group so far, looked up by level and place.
#include <gtest/gtest.h>

#include "src/prototypes/list_unit/list_unit_english.hpp"

namespace app::list_unit {
namespace {

TEST(ListUnit, LevelsUpToFiveShareTheOneWrittenGroup) {
  const RowList expected = {{"name_0_1", "path_0_1", "summary_0_1"}};
  // Level 5 itself still belongs to the group, and neither a negative nor a fractional level is
  // refused.
  for (const double level : {0.0, 5.0, -1.0, 2.5}) EXPECT_EQ(fun_getListUnit(level, 1), expected) << level;
}

TEST(ListUnit, AnythingElseGivesNothing) {
  // Either value alone can rule a request out: 5.5 is past the last level even at place 1, and
  // places 0, -1 and 2 are empty even at level 0.
  const std::vector<std::pair<double, int>> cases = {{6, 1}, {0, 2}, {5.5, 1}, {5.5, 0}, {0, 0}, {0, -1}, {1, 2}};
  for (const auto& [level, index] : cases) EXPECT_FALSE(fun_getListUnit(level, index)) << level << ", " << index;
}

TEST(ListUnit, ARowListBelongsToItsCaller) {
  std::optional<RowList> first = fun_getListUnit(0, 1);
  ASSERT_TRUE(first);
  first->front()[0] = "changed";
  first->push_back({"a", "b", "c"});
  EXPECT_EQ(fun_getListUnit(0, 1), (RowList{{"name_0_1", "path_0_1", "summary_0_1"}}));
}

}  // namespace
}  // namespace app::list_unit
