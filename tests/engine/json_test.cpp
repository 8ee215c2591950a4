/*
 * Checks reading, writing and typed field access for JSON by their results on small literal texts.
 * Reading gives a value, or none plus an optional reason. Writing is compared as exact text, so
 * key order and number format count too. The field checks take their record from the parser and so
 * depend on it.
 */
#include "engine/core/json.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Json;
using engine::parseJson;
using engine::toJson;

TEST(Json, TrailingCommasAreAcceptedOutsideStrings) {
  struct Case {
    std::string_view text, compact;
  };
  // In the fourth text the first string holds an escaped quote and ends in an escaped backslash.
  // Misjudging either would misplace the string's end, and a comma that belongs to the text could
  // be dropped.
  for (const auto& [text, compact] : std::initializer_list<Case>{
           {"[1, 2, 3,]", "[1,2,3]"},
           {"{\"a\": [ {\"x\": 1,\n}, ],\n}", "{\"a\":[{\"x\":1}]}"},
           {"[\"a,]\", \"b,}\",]", "[\"a,]\",\"b,}\"]"},
           {"[\"say \\\",]\\\\\", \",]\",]", "[\"say \\\",]\\\\\",\",]\"]"},
           {"[[],{},\t]", "[[],{}]"},
       }) {
    SCOPED_TRACE(text);
    std::string error;
    const auto parsed = parseJson(text, &error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(toJson(*parsed), compact);
  }
}

TEST(Json, MalformedInputGivesAReasonAndNoValue) {
  // One comma is forgiven after an element, so [1,,] and [,] still fail. 1e400 is too large for a
  // double, and the byte 0xff never occurs in UTF-8.
  for (const std::string_view text : {"", "[1,,]", "[,]", "{,}", "{\"a\":,}", "{\"a\" 1}", "[1 2]", "[\"open", "[1]]",
                                      "{\"a\":1", "tru", "01", "[1e400]", "\"\xff\""}) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(parseJson(text, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
  }
  EXPECT_FALSE(parseJson("[1,,]")) << "the reason is optional";
}

TEST(Json, NestingIsBoundedWithoutRunningOutOfStack) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(parseJson(nested(engine::kMaxJsonDepth)));

  std::string error;
  EXPECT_FALSE(parseJson(nested(engine::kMaxJsonDepth + 1), &error));
  // The message spells out the limit, so a new kMaxJsonDepth needs a new text here.
  EXPECT_NE(error.find("deeper than 200"), std::string::npos) << error;
  // These openers are never closed, so the text is malformed at any limit; what matters is that
  // the call returns.
  EXPECT_FALSE(parseJson(std::string(1'000'000, '{'), &error));
  EXPECT_TRUE(parseJson("[\"" + std::string(1000, '[') + "\"]")) << "brackets in a string do not nest";
}

TEST(Json, WholeNumbersAreWrittenWithoutAPoint) {
  // Keys come out sorted, not in this order. 1e18 is written in full, 1e300 keeps its exponent and
  // negative zero loses its sign.
  const Json value = {{"gold", 12.0},     {"half", 0.5}, {"less", -3.0},
                      {"zero", -0.0},     {"big", 1e18}, {"huge", 1e300},
                      {"third", 1.0 / 3}, {"count", 7},  {"nested", {1.0, 2.5, Json{{"x", 100.0}}}}};
  EXPECT_EQ(toJson(value),
            "{\"big\":1000000000000000000,\"count\":7,\"gold\":12,\"half\":0.5,\"huge\":1e+300,\"less\":-3,"
            "\"nested\":[1,2.5,{\"x\":100}],\"third\":0.3333333333333333,\"zero\":0}");
  EXPECT_EQ(toJson(*parseJson("[2.0,1E2]")), "[2,100]");
  EXPECT_EQ(toJson(Json{{"a", 1.0}}, 2), "{\n  \"a\": 1\n}");
}

// 0xc3 opens a two-byte UTF-8 sequence that is cut short here; U+FFFD (ef bf bd) takes its place.
TEST(Json, WritingNeverThrowsOnBrokenText) { EXPECT_EQ(toJson(Json("caf\xc3")), "\"caf\xef\xbf\xbd\""); }

TEST(Json, FieldsGiveTheirValueOnlyWhenTheTypeFits) {
  const Json record = *parseJson(R"({"name": "ant", "count": 3, "whole": 4.0, "scale": 0.5, "shown": true,
                                     "big": 5000000000, "negative": -1, "huge": 1e300})");
  EXPECT_EQ(engine::jsonField<std::string>(record, "name"), "ant");
  EXPECT_EQ(engine::jsonField<int>(record, "count"), 3);
  EXPECT_EQ(engine::jsonField<int>(record, "whole"), 4);
  EXPECT_EQ(engine::jsonField<double>(record, "count"), 3.0);
  EXPECT_EQ(engine::jsonField<bool>(record, "shown"), true);
  EXPECT_EQ(engine::jsonField<std::int64_t>(record, "big"), 5000000000);

  EXPECT_FALSE(engine::jsonField<int>(record, "scale"));
  EXPECT_FALSE(engine::jsonField<int>(record, "big")) << "too large for an int";
  EXPECT_FALSE(engine::jsonField<unsigned>(record, "negative"));
  EXPECT_FALSE(engine::jsonField<std::int64_t>(record, "huge"));
  // This is 2^64 - 1, which a detour through double would round up out of range.
  EXPECT_EQ(engine::jsonField<std::uint64_t>(*parseJson(R"({"most": 18446744073709551615})"), "most"),
            18446744073709551615u);
  EXPECT_FALSE(engine::jsonField<std::string>(record, "count"));
  EXPECT_FALSE(engine::jsonField<bool>(record, "absent"));
  // An array has no named fields, and "0" is not taken as an index.
  EXPECT_FALSE(engine::jsonField<double>(Json::array({1}), "0"));
}

}  // namespace
