#include "qox/globals/fun_simple_tool/table_literal.hpp"

#include <gtest/gtest.h>

namespace qox {
namespace {

// As the design tool writes a layout of two layers, the first with one picture.
constexpr std::string_view kWritten =
    "return\n{\n\t{\n\t\t{\n\t\tkindName = \"grass\",\n\t\timgName = \"grass_3.png\",\n\t\tg_momIndex = 1,\n"
    "\t\tx = 120, y = -40,\n\t\txScale = -0.5,\n\t\tyScale = 0.5,\n\t\trotation = 15,\n\t\tanchorX = 0.5,\n"
    "\t\tanchorY = 1,\n\t\tinitW = 200,\n\t\tinitH = 80.5,\n\t\t}, \n\t},\n\t{\n\t},\n};";

TEST(TableLiteral, ReadsTheDesignToolsTextAsItsJsonTwin) {
  const std::optional<Json> value = parseTableLiteral(kWritten);
  ASSERT_TRUE(value);
  const Json twin = *parseJson(R"([[{"kindName": "grass", "imgName": "grass_3.png", "g_momIndex": 1, "x": 120,
      "y": -40, "xScale": -0.5, "yScale": 0.5, "rotation": 15, "anchorX": 0.5, "anchorY": 1, "initW": 200,
      "initH": 80.5}], []])");
  EXPECT_EQ(*value, twin);
  EXPECT_EQ(parseTableLiteral("return { x = 1, y = 2 }; ")->dump(), R"({"x":1,"y":2})");
  EXPECT_EQ(parseTableLiteral("return {{ 1, 2.5, true }, \"a b\"}")->dump(), R"([[1,2.5,true],"a b"])");
}

TEST(TableLiteral, RefusesWhatIsNotOneTableLiteral) {
  const std::string deep = "return " + std::string(kMaxJsonDepth + 1, '{') + std::string(kMaxJsonDepth + 1, '}');
  const char* cases[] = {
      "",                           // Nothing.
      "{ x = 1 }",                  // No "return".
      "return { x = 1 ",            // Unclosed.
      "return { name = \"open }",   // Unterminated text.
      "return { x = 1, 2 }",        // Named fields and a list at once.
      "return { x = os.exit() }",   // Code, which is never run.
      "return { 1 } return { 2 }",  // Text after the table.
      "returned { 1 }",             // Not the word.
      "return { x = 1 y = 2 }",     // A missing separator.
      deep.c_str(),
  };
  for (const char* text : cases) {
    std::string error;
    EXPECT_FALSE(parseTableLiteral(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
}  // namespace qox
