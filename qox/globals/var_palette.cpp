/*
 * Turns palette colours into names, words into colours and number ranges into groups. Two tables
 * pair the address of each listed colour with its name; the name lookups compare addresses, while
 * the word lookup compares letters against the base table alone. The groups are windows onto
 * allColors, so they copy nothing and depend on its order.
 */
#include "qox/globals/var_palette.hpp"

#include <algorithm>
#include <utility>

namespace qox {
namespace {

// Names must stay in capitals, because colorOfWord raises only the letters of the word it is
// given. Some differ from the variable: "dimgray" finds _DARKGREY_, and "darkgrey" finds nothing.
// _TRANSPARENT_ is listed here though allColors leaves it out.
constexpr std::pair<const Color*, std::string_view> kNames[] = {
    {&_WHITE_, "WHITE"},
    {&_WS1_, "_WS1_"},
    {&_WS2_, "_WS2_"},
    {&_WS3_, "_WS3_"},
    {&_WS4_, "_WS4_"},
    {&_SILVER_, "SILVER"},
    {&_GRAY_, "GRAY"},
    {&_DARKGREY_, "DIMGRAY"},
    {&_DARKERGREY_, "DARKERGREY"},
    {&_BLACK_, "BLACK"},
    {&_RED_, "RED"},
    {&_SCARLET_, "SCARLET"},
    {&_VERMILION_, "VERMILION"},
    {&_ORANGE_, "ORANGE"},
    {&_AMBER_, "AMBER"},
    {&_GOLD_, "GOLD"},
    {&_YELLOW_, "YELLOW"},
    {&_LIME_, "LIME"},
    {&_BRIGHTGREEN_, "BRIGHTGREEN"},
    {&_GREEN_, "GREEN"},
    {&_CYAN_, "CYAN"},
    {&_AZURE_, "AZURE"},
    {&_BLUE_, "BLUE"},
    {&_AQUAMARINE_, "AQUAMARINE"},
    {&_BABYBLUE_, "BABYBLUE"},
    {&_ALICEBLUE_, "ALICEBLUE"},
    {&_TURQUOISE_, "TURQUOISE"},
    {&_CORNFLOWERBLUE_, "CORNFLOWERBLUE"},
    {&_POWDERBLUE_, "POWDERBLUE"},
    {&_ROYALBLUE_, "ROYALBLUE"},
    {&_PRUSSIANBLUE_, "PRUSSIANBLUE"},
    {&_MIDNIGHTBLUE_, "MIDNIGHTBLUE"},
    {&_CERULEANBLUE_, "CERULEANBLUE"},
    {&_COBALTBLUE_, "COBALTBLUE"},
    {&_DODGERBLUE_, "DODGERBLUE"},
    {&_INTERNATIONALKLEINBLUE_, "INTERNATIONALKLEINBLUE"},
    {&_NAVYBLUE_, "NAVYBLUE"},
    {&_PALEDENIM_, "PALEDENIM"},
    {&_PERIWINKLE_, "PERIWINKLE"},
    {&_SAPPHIRE_, "SAPPHIRE"},
    {&_VIOLET_, "VIOLET"},
    {&_ALIZARINCRIMSON_, "ALIZARINCRIMSON"},
    {&_MAGENTA_, "MAGENTA"},
    {&_PURPLE_, "PURPLE"},
    {&_BROWN_, "BROWN"},
    {&_MAROON_, "MAROON"},
    {&_TANGERINE_, "TANGERINE"},
    {&_OLIVE_, "OLIVE"},
    {&_SPRINGGREEN_, "SPRINGGREEN"},
    {&_TEAL_, "TEAL"},
    {&_NAVY_, "NAVY"},
    {&_INDIGO_, "INDIGO"},
    {&_SALMON_, "SALMON"},
    {&_PEACH_, "PEACH"},
    {&_CREAM_, "CREAM"},
    {&_BEIGE_, "BEIGE"},
    {&_LAVENDER_, "LAVENDER"},
    {&_ORCHID_, "ORCHID"},
    {&_PINK_, "PINK"},
    {&_CORAL_, "CORAL"},
    {&_BURNTORANGE_, "BURNTORANGE"},
    {&_BRONZE_, "BRONZE"},
    {&_OCHER_, "OCHER"},
    {&_SEPIA_, "SEPIA"},
    {&_EMERALD_, "EMERALD"},
    {&_CERISE_, "CERISE"},
    {&_TRANSPARENT_, "TRANSPARENT"},
};

// Names such as "BLACK" and "GRAY" occur in both tables, so the two cannot be merged without
// making a search by word ambiguous.
constexpr std::pair<const Color*, std::string_view> kMoreNames[] = {
    {&_M_BLACK_, "BLACK"},
    {&_M_DIMGRAY_, "DIMGRAY"},
    {&_M_GRAY_, "GRAY"},
    {&_M_DARK_GRAY_, "DARK_GRAY"},
    {&_M_SILVER_, "SILVER"},
    {&_M_LIGHT_GRAY_, "LIGHT_GRAY"},
    {&_M_GAINSBORO_, "GAINSBORO"},
    {&_M_WHITE_SMOKE_, "WHITE_SMOKE"},
    {&_M_WHITE_, "WHITE"},
    {&_M_SNOW_, "SNOW"},
    {&_M_IRON_GRAY_, "IRON_GRAY"},
    {&_M_SAND_BEIGE_, "SAND_BEIGE"},
    {&_M_ROSY_BROWN_, "ROSY_BROWN"},
    {&_M_LIGHT_CORAL_, "LIGHT_CORAL"},
    {&_M_INDIAN_RED_, "INDIAN_RED"},
    {&_M_COFFEE_, "COFFEE"},
    {&_M_PAIL_LILAC_, "PAIL_LILAC"},
    {&_M_CLEMATIS_, "CLEMATIS"},
    {&_M_GRASS_GREEN_, "GRASS_GREEN"},
    {&_M_LIGHT_SKY_BLUE_, "LIGHT_SKY_BLUE"},
    {&_M_NAVAJO_WHITE_, "NAVAJO_WHITE"},
};

template <std::size_t N>
std::string_view nameIn(const std::pair<const Color*, std::string_view> (&names)[N], const Color& color) {
  for (const auto& [entry, name] : names) {
    // Addresses, not components, decide: _NAVY_ and _NAVYBLUE_ have equal values but different
    // names, and a copy of either has none.
    if (entry == &color) return name;
  }
  return {};
}

// Takes positions counted from 1 with both ends included: part(40, 46) skips 39 entries and spans
// 7. The range must lie within allColors, since subspan does not check it.
std::span<const Color* const> part(std::size_t first, std::size_t last) {
  return std::span(allColors).subspan(first - 1, last - first + 1);
}

}  // namespace

std::string_view colorName(const Color& color) { return nameIn(kNames, color); }
std::string_view more_colorName(const Color& color) { return nameIn(kMoreNames, color); }

const Color* colorOfWord(std::string_view word) {
  for (const auto& [entry, name] : kNames) {
    // Case is ignored for a to z alone and the lengths must agree, so "Red" matches, while "navy
    // blue" with its space does not match "NAVYBLUE".
    const bool isSame =
        std::ranges::equal(word, name, [](char a, char b) { return (a >= 'a' && a <= 'z' ? a - 'a' + 'A' : a) == b; });
    if (isSame) return entry;
  }
  return nullptr;
}

std::span<const Color* const> noColorsGroup() { return part(1, 6); }
std::span<const Color* const> commonColorsGroup() { return part(7, 39); }
std::span<const Color* const> darkColorsGroup() { return part(40, 46); }
std::span<const Color* const> lightColorsGroup() { return part(47, 53); }
std::span<const Color* const> neutralColorsGroup() { return part(54, 60); }

}  // namespace qox
