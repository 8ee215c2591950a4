/*
 * Checks the word filter with a table of texts, masks and expected results.
 */
#include "qox/globals/fun_simple_tool/dirty_word_filter.hpp"

#include <gtest/gtest.h>

namespace qox {
namespace {

TEST(DirtyWordFilter, MasksEveryOccurrenceByteForByteWhateverTheCase) {
  struct Case {
    std::string text, mask, expected;
  };
  // The mask is repeated once for each matched byte, so "jerk" with "ab" gives eight letters and
  // two Chinese characters of three bytes each give six stars. The space after "dumb" is masked
  // too.
  for (const Case& each : std::vector<Case>{
           {"Hello Friend", "*", "Hello Friend"},
           {"You IDIOT, yes", "*", "You *****, yes"},
           {"crap and Crap", "#", "#### and ####"},
           {"jerk", "ab", "abababab"},
           {"so dumb then dumb", "*", "so *****then dumb"},  // Only followed by a space.
           {"你是笨蛋", "*", "你是******"},
       })
    EXPECT_EQ(fst_dirtyWordFilter({.str = each.text, .replaceStr = each.mask}), each.expected) << each.text;
  EXPECT_FALSE(fst_dirtyWordFilter({.str = ""}));
}

}  // namespace
}  // namespace qox
