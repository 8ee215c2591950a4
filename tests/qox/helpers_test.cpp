/*
 * Checks the small global helpers: debug printing, file names, number formats, timers, random
 * colours and shapes, bounds and the palette. Helpers that need no stage run under plain TEST,
 * several over tables where an empty optional stands for input the helper refuses. The others use
 * the QoxTest fixture, which gives them a stage, a console to search, files and time that is moved
 * on by wait. Palette colours are often compared by address, because a colour's name belongs to
 * the object and not to its numbers.
 */
#include "qox/globals/fun/bounds.hpp"
#include "qox/globals/fun/invoke.hpp"
#include "qox/globals/fun/number_format.hpp"
#include "qox/globals/fun/print.hpp"
#include "qox/globals/fun/random_color.hpp"
#include "qox/globals/fun/ternary.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/globals/var_palette_aids.hpp"
#include "qox/qox_fixture.hpp"

namespace qox {
namespace {

using HelpersTest = QoxTest;

TEST_F(HelpersTest, DebugLinesAreTabbedAndOnlyInDebug) {
  f_print("a", 1, 2.5);
  // The flag sits in settings shared with the rest of the library, so it is switched back on
  // before the checks.
  config::settings().isDebug = false;
  f_print("hidden");
  config::settings().isDebug = true;
  EXPECT_EQ(consoleLinesWith(">>>\ta\t1\t2.5"), 1);
  EXPECT_EQ(consoleLinesWith("hidden"), 0);
}

TEST(FileNameTest, TheLastComponent) {
  // Either slash separates, and a component counts when something stands before its separator:
  // "c", "/c" and "a/" give nothing. One trailing slash stays with the name, so "a/b/" gives "b/".
  const std::pair<const char*, std::optional<std::string>> cases[] = {{"a/b/c", "c"},
                                                                      {"a/b/", "b/"},
                                                                      {"c", std::nullopt},
                                                                      {"/c", std::nullopt},
                                                                      {"a/", std::nullopt},
                                                                      {"a\\b", "b"},
                                                                      {"src/unit/u_01.lua", "u_01.lua"}};
  for (const auto& [path, name] : cases) EXPECT_EQ(f_matchFileName(path), name) << path;
  // A missing path gives the text "nil", unlike a path without a match, which gives an empty
  // optional.
  EXPECT_EQ(f_matchFileName(std::nullopt), "nil");
}

TEST(NumberFormatTest, RoundsThroughTheFormat) {
  // The number is written with the format and read back, so "%.2f" turns 0.456 into 0.46. "%d"
  // cuts towards zero: 2.7 gives 2 and -2.7 gives -2. A format must hold exactly one numeric
  // conversion; "%s", two conversions or none give an empty optional.
  const std::tuple<double, const char*, std::optional<double>> cases[] = {{0.456, "%.2f", 0.46},
                                                                          {2.7, "%d", 2},
                                                                          {-2.7, "%d", -2},
                                                                          {2.04, "%.1f", 2},
                                                                          {2.5, "%.2f", 2.5},
                                                                          {0.456, "%.0f", 0},
                                                                          {1234.5678, "%.3f", 1234.568},
                                                                          {1, "%s", std::nullopt},
                                                                          {1, "%.1f%.1f", std::nullopt},
                                                                          {1, "none", std::nullopt}};
  for (const auto& [number, format, expected] : cases) EXPECT_EQ(numberFormat(number, format), expected) << format;
  // Without a format the second decimal is lost: 2.04 comes back as 2.
  EXPECT_EQ(numberFormat(2.04), 2);

  using K = std::variant<double, std::string>;
  // Values below 1000, negative ones included, stay numbers in the variant. From 1000 on they
  // become text in thousands, so 1500 / 1000 gives "1.5K".
  EXPECT_EQ(number_K_Format(999), K(999.0));
  EXPECT_EQ(number_K_Format(-5000), K(-5000.0));
  EXPECT_EQ(number_K_Format(1000), K("1K"));
  EXPECT_EQ(number_K_Format(1500), K("1.5K"));
}

TEST(TernaryTest, PicksByTheCondition) {
  // Checked while compiling, so ternary has to stay constexpr.
  static_assert(ternary(true, 1, 2) == 1 && ternary(false, 1, 2) == 2);
  // Naming std::string turns the literals into strings, so the result is compared by its text and
  // not by its address.
  EXPECT_EQ(ternary<std::string>(false, "a", "b"), "b");
}

TEST_F(HelpersTest, InvokeRunsOnceAndInvokeLoopItsTimesAndATagStopsThem) {
  // The callbacks hold these counters by reference, so the timers must be finished before the test
  // returns. The last one due, at 3 x 50 ms, fits well inside the second waited below.
  int once = 0, looped = 0, stopped = 0;
  invoke(
      stage(), [&] { ++once; }, 100ms);
  invokeLoop(
      stage(), [&] { ++looped; }, 50ms, 3);
  invoke(
      stage(), [&] { ++stopped; }, 100ms, "scene");
  // Cancelled before any time has passed, so the tagged callback has had no chance to run. The two
  // untagged timers are left alone.
  timer::cancel("scene");
  wait(1s);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(looped, 3);
  EXPECT_EQ(stopped, 0);
}

TEST_F(HelpersTest, RandomColoursNeverRepeatTwiceInARowAndComeFromThePalette) {
  // Holds the address of the previous draw. Two palette entries could have equal numbers, so only
  // the address tells a repeat for certain.
  const Color* last = nullptr;
  for (int call = 0; call < 1000; ++call) {
    const Color& color = randomColor();
    ASSERT_NE(&color, last);
    ASSERT_FALSE(colorName(color).empty());
    last = &color;
  }
  // The extended palette has its own draw and its own name lookup, and two draws in a row differ
  // there too.
  const Color& more = randomColorMore();
  EXPECT_NE(&randomColorMore(), &more);
  EXPECT_FALSE(more_colorName(more).empty());
}

TEST_F(HelpersTest, PointsOnTheEdgeOfAnObjectAreInside) {
  // The box is centred on its position, so it covers x 150 to 250 and y 75 to 125. Both corners
  // count as inside, and half a unit past the right edge is outside.
  const Shape box = newRect(stage(), 100, 50).at(200, 100);
  EXPECT_TRUE(isObjPointInsideBounds({150, 75}, box));
  EXPECT_TRUE(isObjPointInsideBounds({250, 125}, box));
  EXPECT_FALSE(isObjPointInsideBounds({250.5, 125}, box));
  // An empty handle contains no point, so a caller may ask without checking it first.
  EXPECT_FALSE(isObjPointInsideBounds({200, 100}, Object{}));
  EXPECT_TRUE(isPointInsideBounds({250, 125}, box));
  EXPECT_FALSE(isPointInsideBounds({200, 100}, Object{}));
}

TEST_F(HelpersTest, RandomRectanglesDrawWhatIsNotGiven) {
  for (int call = 0; call < 50; ++call) {
    const Shape rect = randomNewRect();
    // Fill and stroke are compared by value here: two different palette objects that look alike
    // would fail too, since the border would not show.
    ASSERT_NE(rect.fillColor(), rect.strokeColor());
    for (const double side : {rect.width(), rect.height()}) {
      ASSERT_TRUE(side == 60 || side == 120 || side == 180 || side == 240) << side;
    }
    EXPECT_EQ(rect.strokeWidth(), 6);
    EXPECT_EQ(rect.position(), (Vec2{0, 0}));
  }
  // A random draw leaves its address in the shared lastColor. With both colours given the pointer
  // must stay as it was, or a fixed rectangle would disturb the sequence of later draws.
  const Color* last = lastColor;
  const Shape given = randomNewRect({.w = 10, .h = 20, .color = _D_, .strokeColor = _T_});
  EXPECT_EQ(given.width(), 10);
  EXPECT_EQ(given.height(), 20);
  EXPECT_EQ(given.fillColor(), _D_);
  EXPECT_EQ(given.strokeColor(), _T_);
  EXPECT_EQ(lastColor, last) << "given colours draw none";
}

TEST_F(HelpersTest, TheTestCircleStepsThroughItsColoursAndStartsOver) {
  const std::array<const Color*, 2> colours = {&_RED_, &_M_BLACK_};
  const Shape circle = colorTestCircle(colours);
  // The fill starts fully transparent, yet the circle must still take touches at its centre, as
  // the steps below rely on it.
  EXPECT_EQ(circle.fillColor().a, 0);
  EXPECT_EQ(circle.strokeWidth(), 20);
  const auto touchCentre = [&] {
    engine.touch(TouchPhase::Began, {centerX, centerY}, 0);
    engine.touch(TouchPhase::Ended, {centerX, centerY}, 0);
  };
  touchCentre();
  EXPECT_EQ(circle.fillColor(), _RED_);
  // Each step also prints the colour's name and its four components, separated by tabs.
  EXPECT_EQ(consoleLinesWith("RED\t1\t0\t0\t1"), 1);
  touchCentre();
  EXPECT_EQ(consoleLinesWith("BLACK\t0\t0\t0\t1"), 1);
  // With two colours the third touch wraps round to the first.
  touchCentre();
  EXPECT_EQ(circle.fillColor(), _RED_) << "after the last, the first";
}

TEST_F(HelpersTest, ColourListsBecomeDefinitions) {
  // Bytes become fractions of 255 to two decimals: 128 / 255 = 0.502 gives 0.5, and 64 / 255 =
  // 0.251 gives 0.25. Spaces around the number are ignored; text without a number gives an empty
  // optional.
  const std::tuple<const char*, std::optional<double>> components[] = {
      {"128", 0.5}, {"255", 1}, {"0", 0}, {" 64 ", 0.25}, {"x", std::nullopt}, {"", std::nullopt}};
  for (const auto& [text, fraction] : components) EXPECT_EQ(fun_format_num_2f(text), fraction) << text;

  EXPECT_EQ(convertColorList(), std::nullopt) << "no list among the resources";
  // Fields are separated by tabs and the line may end in a carriage return. The malformed line is
  // reported on the console and left out, without stopping the conversion.
  put("color_list_1.txt", "Navy Blue\t0\t0\t128\r\nbad line\n");
  put("color_list_more_2.txt", "light coral\t240\t128\t128\n");
  const std::string base = "inline constexpr Color _NAVYBLUE_{0, 0, 0.5, 1};\n";
  EXPECT_EQ(convertColorList(Folder::Documents), base);
  EXPECT_EQ(contents("varColorList.txt"), base);
  EXPECT_EQ(consoleLinesWith("Not a colour line: bad line"), 1);
  // The base list drops the space in a name, while the extended list makes it an underscore and
  // adds the _M_ prefix. Here 240 / 255 = 0.941 becomes 0.94.
  const std::string more = "inline constexpr Color _M_LIGHT_CORAL_{0.94, 0.5, 0.5, 1};\n";
  EXPECT_EQ(convertColorListMore(Folder::Documents), more);
  // The extended result is found under the name its input had, whereas the base result goes to
  // varColorList.txt.
  EXPECT_EQ(contents("color_list_more_2.txt"), more);
}

TEST(PaletteTest, NamesGroupsWordsAndAliases) {
  EXPECT_EQ(colorName(_D_), "DIMGRAY");
  EXPECT_EQ(colorName(_WS3_), "_WS3_");
  EXPECT_EQ(colorName(_T_), "TRANSPARENT");
  EXPECT_EQ(colorName(_NAVY_), "NAVY");
  EXPECT_EQ(colorName(_NAVYBLUE_), "NAVYBLUE");
  EXPECT_EQ(colorName(Color{1, 0, 0, 1}), "") << "by identity, not by value";
  // Transparent has a name but is kept out of allColors.
  EXPECT_EQ(std::ranges::count(allColors, &_TRANSPARENT_), 0);
  EXPECT_EQ(noColorsGroup().size(), 6u);
  EXPECT_EQ(commonColorsGroup().size(), 33u);
  EXPECT_EQ(commonColorsGroup().front(), &_GRAY_);
  for (const auto group : {darkColorsGroup(), lightColorsGroup(), neutralColorsGroup()}) EXPECT_EQ(group.size(), 7u);
  EXPECT_EQ(neutralColorsGroup().back(), &_CORAL_);

  EXPECT_EQ(colorOfWord("brown"), &_BROWN_);
  EXPECT_EQ(_BROWN_, (Color{0.65, 0.16, 0.16, 1}));
  EXPECT_EQ(colorOfWord("cyan"), &_CYAN_);
  EXPECT_EQ(colorOfWord("violet-ish"), nullptr);
  // Goes from word to colour to name and back to lower case, which ties the word table to the
  // palette's names: a word pointing at the wrong colour fails here.
  for (const char* word : {"white", "silver", "black", "red", "green", "blue", "orange", "yellow", "indigo", "purple",
                           "pink", "cyan", "brown"}) {
    ASSERT_NE(colorOfWord(word), nullptr) << word;
    std::string name(colorName(*colorOfWord(word)));
    std::ranges::transform(name, name.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(name, word);
  }

  // Aliases must be references to the same object. A copy would have equal numbers but another
  // address, and so no name.
  EXPECT_EQ(&_R_, &_RED_);
  EXPECT_EQ(&_COFFEE_, &_M_COFFEE_);
  EXPECT_EQ(more_colorName(_M_DIMGRAY_), "DIMGRAY");
  EXPECT_EQ(_M_PAIL_LILAC_, (Color{0.9, 0.9, 0.98, 1})) << "extended colours are to two decimals";
  EXPECT_EQ(rainbowColorsGroup[5], &_INDIGO_);
  // withAlpha gives back a changed copy; the shared palette colour stays opaque for its other
  // users.
  const Color copy = _R_.withAlpha(0.5);
  EXPECT_EQ(copy.a, 0.5);
  EXPECT_EQ(_RED_.a, 1);
}

}  // namespace
}  // namespace qox
