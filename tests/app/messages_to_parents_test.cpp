/*
 * Checks the messages shown to parents in English and two forms of Chinese: how many lines they
 * have, how wide those are, which language is picked and which two messages belong to a day. A
 * request without a language follows the shared gV.languageCode, so the language test sets that
 * value between its calls.
 */
#include <string>
#include <string_view>
#include <vector>

#include "qox/extensions/io.hpp"
#include "qox/extensions/table.hpp"
#include "qox/globals/var.hpp"
#include "qox/qox_fixture.hpp"
#include "src/message_to_parents/msg2parents.hpp"
#include "src/names.hpp"

namespace app {
namespace {

using MessagesToParentsTest = qox::QoxTest;

// Splits at each newline and keeps empty lines, so "a\n\nb" gives three entries and a closing
// newline gives an empty last one. The width test needs them kept to notice a blank line.
std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    // On the last line end is npos, and substr cuts the oversized length down to what is left.
    lines.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// About how wide a line is drawn, in half the font's size: a Chinese character takes two, ASCII one.
int width(std::string_view line) {
  int units = 0;
  for (const char c : line) {
    // A plain char may be negative, which would make every byte beyond ASCII look smaller than
    // 0x80. Bytes from 0x80 to 0xBF continue a character and add nothing, so "ab" and one Chinese
    // character make 4 units.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80)
      units += 1;
    else if (byte >= 0xC0)
      units += 2;  // The first byte of a character beyond ASCII.
  }
  return units;
}

TEST_F(MessagesToParentsTest, EachMessageHasItsOwnLinesInEveryLanguageAndFitsThePanel) {
  for (int index = 1; index <= kMsg2ParentsCount; ++index) {
    for (const char* code : {"en", "cn", "tw"}) {
      SCOPED_TRACE(fmt::format("message {} in {}", index, code));
      const auto text = fun_getMsg2Parents({.index = index, .languageCode = code});
      ASSERT_TRUE(text && text->ends_with("\n\t\t"));
      // The ending is three characters, one newline and two tabs. Left on, it would add a line of
      // its own.
      std::vector<std::string> lines = linesOf(text->substr(0, text->size() - 3));
      // English messages 1 to 9 take one line and later ones two to four, while Chinese ones take
      // one to three. Comparing through string_view compares the text, not the pointers.
      const auto [fewest, most] =
          code == std::string_view("en") ? (index < 10 ? std::pair{1, 1} : std::pair{2, 4}) : std::pair{1, 3};
      EXPECT_GE(static_cast<int>(lines.size()), fewest);
      EXPECT_LE(static_cast<int>(lines.size()), most);
      // 46 units are 46 ASCII characters or 23 Chinese ones.
      for (const std::string& line : lines) EXPECT_TRUE(!line.empty() && width(line) <= 46) << line;
    }
  }
  EXPECT_NE(fun_getMsg2Parents({.index = 7, .languageCode = "cn"}),
            fun_getMsg2Parents({.index = 7, .languageCode = "tw"}));
}

TEST_F(MessagesToParentsTest, TheLanguageIsTheInterfacesUnlessOneIsAsked) {
  const auto inEnglish = fun_getMsg2Parents({.index = 1, .languageCode = "en"});
  EXPECT_EQ(inEnglish, "Small steps every day add up.\n\t\t");
  gV.languageCode = "tw";
  EXPECT_EQ(fun_getMsg2Parents(), fun_getMsg2Parents({.index = 1, .languageCode = "tw"}));
  EXPECT_EQ(fun_getMsg2Parents({.index = 1, .languageCode = "en"}), inEnglish);
  // An empty interface language falls back to English, whereas an empty language asked for by the
  // caller gives nothing, as the loop below expects.
  gV.languageCode = "";
  EXPECT_EQ(fun_getMsg2Parents(), inEnglish);
  for (const Msg2ParentsOptions& none :
       {Msg2ParentsOptions{.languageCode = "fr"}, {.languageCode = ""}, {.index = 0}, {.index = 31}}) {
    EXPECT_FALSE(fun_getMsg2Parents(none));
  }
}

TEST_F(MessagesToParentsTest, EachDayShowsAMessageOfTheFirstFifteenWithItsPartner) {
  // Days wrap after 15: day 17 gives messages 2 and 17, and day 31 is back at 1 and 16.
  for (const auto& [day, first] : {std::pair{1, 1}, {16, 1}, {31, 1}, {15, 15}, {30, 15}, {2, 2}, {17, 2}}) {
    EXPECT_EQ(msg2ParentsOfDay(day), (std::array{first, first + 15})) << day;
  }
}

}  // namespace
}  // namespace app
