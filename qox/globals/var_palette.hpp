/*
 * Defines the app's colours as compile-time constants, with lists, groups and short aliases that
 * refer to them by address. Being inline, each constant is one object across the whole program,
 * which the lookups by identity rely on; a copy with the same components is a stranger to them.
 * The base palette feeds allColors, whose order the group functions cut by position; the extended
 * palette has its own list and name lookup. The colour families at the end belong to no list, so
 * neither name function knows them.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "qox/qox.hpp"

// The palette: every colour the app draws with that is not written at its call. Each is one object, so a colour word
// ("red") finds its colour by name and the name list turns a colour back into its word; code that needs another alpha
// makes a copy first.
namespace qox {

namespace detail {
// A component of the extended palette: a value from 0 to 255 as a fraction, to two decimals.
constexpr double byte(int value) { return static_cast<int>(value * 100.0 / 255 + 0.5) / 100.0; }
// Splits 0xRRGGBB into its three components and makes the colour opaque. For 0x6f4e37 the parts
// are 111, 78 and 55; 111 * 100 / 255 is 43.5, which with the added 0.5 is cut to 44, so the
// result is 0.44, 0.31, 0.22.
constexpr Color bytes(unsigned rgb) { return {byte(rgb >> 16 & 0xff), byte(rgb >> 8 & 0xff), byte(rgb & 0xff), 1}; }
}  // namespace detail

// The base palette, in the order of `allColors`.
inline constexpr Color _WHITE_{1, 1, 1, 1};
// The four _WS colours step down from white by 0.05 each, and _SILVER_ at 0.75 continues the row.
// Their entries in the name table keep the underscores, so only "_ws1_", not "ws1", finds this
// one.
inline constexpr Color _WS1_{0.95, 0.95, 0.95, 1};
inline constexpr Color _WS2_{0.9, 0.9, 0.9, 1};
inline constexpr Color _WS3_{0.85, 0.85, 0.85, 1};
inline constexpr Color _WS4_{0.8, 0.8, 0.8, 1};
inline constexpr Color _SILVER_{0.75, 0.75, 0.75, 1};
// Position 7 in allColors, where commonColorsGroup begins. From here the greys halve: 0.5, 0.25,
// 0.125.
inline constexpr Color _GRAY_{0.5, 0.5, 0.5, 1};
inline constexpr Color _DARKGREY_{0.25, 0.25, 0.25, 1};
inline constexpr Color _DARKERGREY_{0.125, 0.125, 0.125, 1};
inline constexpr Color _BLACK_{0, 0, 0, 1};
inline constexpr Color _RED_{1, 0, 0, 1};
inline constexpr Color _SCARLET_{1, 0.14, 0, 1};
inline constexpr Color _VERMILION_{1, 0.3, 0, 1};
inline constexpr Color _ORANGE_{1, 0.65, 0, 1};
inline constexpr Color _AMBER_{1, 0.75, 0, 1};
inline constexpr Color _GOLD_{1, 0.84, 0, 1};
inline constexpr Color _YELLOW_{1, 1, 0, 1};
inline constexpr Color _LIME_{0.8, 1, 0, 1};
inline constexpr Color _BRIGHTGREEN_{0.4, 1, 0, 1};
// Green at full strength, where CSS gives the same word half of it.
inline constexpr Color _GREEN_{0, 1, 0, 1};
inline constexpr Color _CYAN_{0, 1, 1, 1};
inline constexpr Color _AZURE_{0, 0.5, 1, 1};
inline constexpr Color _BLUE_{0, 0, 1, 1};
inline constexpr Color _AQUAMARINE_{0.5, 1, 0.83, 1};
inline constexpr Color _BABYBLUE_{0.54, 0.81, 0.94, 1};
inline constexpr Color _ALICEBLUE_{0.94, 0.97, 0.96, 1};
inline constexpr Color _TURQUOISE_{0.19, 0.84, 0.78, 1};
inline constexpr Color _CORNFLOWERBLUE_{0.39, 0.58, 0.93, 1};
// A deep blue, unlike the pale colour CSS gives this name.
inline constexpr Color _POWDERBLUE_{0, 0.2, 0.6, 1};
inline constexpr Color _ROYALBLUE_{0.25, 0.41, 0.88, 1};
inline constexpr Color _PRUSSIANBLUE_{0, 0.19, 0.33, 1};
inline constexpr Color _MIDNIGHTBLUE_{0, 0.2, 0.4, 1};
inline constexpr Color _CERULEANBLUE_{0.16, 0.32, 0.75, 1};
inline constexpr Color _COBALTBLUE_{0, 0.28, 0.67, 1};
inline constexpr Color _DODGERBLUE_{0.12, 0.56, 1, 1};
inline constexpr Color _INTERNATIONALKLEINBLUE_{0, 0.18, 0.65, 1};
// Has the same components as _NAVY_ but is an object of its own, so colorName tells the two apart.
inline constexpr Color _NAVYBLUE_{0, 0, 0.5, 1};
inline constexpr Color _PALEDENIM_{0.37, 0.53, 0.76, 1};
inline constexpr Color _PERIWINKLE_{0.8, 0.8, 1, 1};
// Position 40: darkColorsGroup runs from here to _MAROON_.
inline constexpr Color _SAPPHIRE_{0.03, 0.15, 0.4, 1};
inline constexpr Color _VIOLET_{0.55, 0, 1, 1};
inline constexpr Color _ALIZARINCRIMSON_{0.89, 0.15, 0.21, 1};
inline constexpr Color _MAGENTA_{1, 0, 1, 1};
inline constexpr Color _PURPLE_{0.5, 0, 0.5, 1};
inline constexpr Color _BROWN_{0.65, 0.16, 0.16, 1};
inline constexpr Color _MAROON_{0.5, 0, 0, 1};
// Position 47: lightColorsGroup runs from here to _SALMON_.
inline constexpr Color _TANGERINE_{1, 0.8, 0, 1};
inline constexpr Color _OLIVE_{0.5, 0.5, 0, 1};
inline constexpr Color _SPRINGGREEN_{0, 1, 0.5, 1};
inline constexpr Color _TEAL_{0, 0.5, 0.5, 1};
inline constexpr Color _NAVY_{0, 0, 0.5, 1};
inline constexpr Color _INDIGO_{0.29, 0, 0.5, 1};
inline constexpr Color _SALMON_{1, 0.55, 0.41, 1};
// Position 54: neutralColorsGroup runs from here to _CORAL_.
inline constexpr Color _PEACH_{1, 0.9, 0.71, 1};
inline constexpr Color _CREAM_{1, 0.99, 0.82, 1};
inline constexpr Color _BEIGE_{0.96, 0.96, 0.82, 1};
inline constexpr Color _LAVENDER_{0.7, 0.7, 0.95, 1};
inline constexpr Color _ORCHID_{0.85, 0.44, 0.84, 1};
inline constexpr Color _PINK_{1, 0.75, 0.8, 1};
inline constexpr Color _CORAL_{1, 0.5, 0.31, 1};
// From here to _CERISE_, positions 61 to 66, the colours lie outside the five position groups;
// allColors and the lookups by name and word still include them.
inline constexpr Color _BURNTORANGE_{0.8, 0.33, 0, 1};
inline constexpr Color _BRONZE_{0.72, 0.45, 0.2, 1};
inline constexpr Color _OCHER_{0.8, 0.47, 0.13, 1};
inline constexpr Color _SEPIA_{0.44, 0.26, 0.08, 1};
inline constexpr Color _EMERALD_{0.31, 0.78, 0.47, 1};
inline constexpr Color _CERISE_{0.87, 0.19, 0.39, 1};
// Alpha 0 makes it invisible whatever its components. It has a name and can be found by word, but
// is left out of allColors, so code that walks that list does not meet it.
inline constexpr Color _TRANSPARENT_{0, 0, 0, 0};

// The order is part of the contract: a colour inserted in the middle shifts the later groups by
// one, while one added at the end leaves them as they are. The size must grow with the list: too
// many entries do not compile, but too few would leave null pointers at the end.
inline constexpr std::array<const Color*, 66> allColors = {&_WHITE_,        &_WS1_,
                                                           &_WS2_,          &_WS3_,
                                                           &_WS4_,          &_SILVER_,
                                                           &_GRAY_,         &_DARKGREY_,
                                                           &_DARKERGREY_,   &_BLACK_,
                                                           &_RED_,          &_SCARLET_,
                                                           &_VERMILION_,    &_ORANGE_,
                                                           &_AMBER_,        &_GOLD_,
                                                           &_YELLOW_,       &_LIME_,
                                                           &_BRIGHTGREEN_,  &_GREEN_,
                                                           &_CYAN_,         &_AZURE_,
                                                           &_BLUE_,         &_AQUAMARINE_,
                                                           &_BABYBLUE_,     &_ALICEBLUE_,
                                                           &_TURQUOISE_,    &_CORNFLOWERBLUE_,
                                                           &_POWDERBLUE_,   &_ROYALBLUE_,
                                                           &_PRUSSIANBLUE_, &_MIDNIGHTBLUE_,
                                                           &_CERULEANBLUE_, &_COBALTBLUE_,
                                                           &_DODGERBLUE_,   &_INTERNATIONALKLEINBLUE_,
                                                           &_NAVYBLUE_,     &_PALEDENIM_,
                                                           &_PERIWINKLE_,   &_SAPPHIRE_,
                                                           &_VIOLET_,       &_ALIZARINCRIMSON_,
                                                           &_MAGENTA_,      &_PURPLE_,
                                                           &_BROWN_,        &_MAROON_,
                                                           &_TANGERINE_,    &_OLIVE_,
                                                           &_SPRINGGREEN_,  &_TEAL_,
                                                           &_NAVY_,         &_INDIGO_,
                                                           &_SALMON_,       &_PEACH_,
                                                           &_CREAM_,        &_BEIGE_,
                                                           &_LAVENDER_,     &_ORCHID_,
                                                           &_PINK_,         &_CORAL_,
                                                           &_BURNTORANGE_,  &_BRONZE_,
                                                           &_OCHER_,        &_SEPIA_,
                                                           &_EMERALD_,      &_CERISE_};

// The name of a base colour, by identity ("DIMGRAY" for `_DARKGREY_`); empty for any other object.
std::string_view colorName(const Color& color);
// The base colour of a lesson's colour word ("brown" finds `_BROWN_`); null for any other word.
const Color* colorOfWord(std::string_view word);

// Groups of the base palette, holding the same objects.
std::span<const Color* const> noColorsGroup();       // 1 to 6
// Both ends are included, so this group holds 33 colours, _GRAY_ to _PERIWINKLE_.
std::span<const Color* const> commonColorsGroup();   // 7 to 39
std::span<const Color* const> darkColorsGroup();     // 40 to 46
std::span<const Color* const> lightColorsGroup();    // 47 to 53
std::span<const Color* const> neutralColorsGroup();  // 54 to 60
// A separate array, because these colours are not neighbours in allColors and _INDIGO_ even stands
// after _PURPLE_ there. The pointers are the same ones, so colorName works on them.
inline constexpr std::array<const Color*, 7> rainbowColorsGroup = {&_RED_,  &_ORANGE_, &_YELLOW_, &_GREEN_,
                                                                   &_BLUE_, &_INDIGO_, &_PURPLE_};

// The extended palette.
inline constexpr Color _M_BLACK_{0, 0, 0, 1};
// Not what the word "dimgray" finds: colorOfWord searches the base names alone and returns
// _DARKGREY_ at 0.25.
inline constexpr Color _M_DIMGRAY_{0.41, 0.41, 0.41, 1};
inline constexpr Color _M_GRAY_{0.5, 0.5, 0.5, 1};
// Lighter than _M_GRAY_ in spite of its name, 0.66 against 0.5, as in CSS.
inline constexpr Color _M_DARK_GRAY_{0.66, 0.66, 0.66, 1};
inline constexpr Color _M_SILVER_{0.75, 0.75, 0.75, 1};
inline constexpr Color _M_LIGHT_GRAY_{0.83, 0.83, 0.83, 1};
inline constexpr Color _M_GAINSBORO_{0.86, 0.86, 0.86, 1};
inline constexpr Color _M_WHITE_SMOKE_{0.96, 0.96, 0.96, 1};
inline constexpr Color _M_WHITE_{1, 1, 1, 1};
inline constexpr Color _M_SNOW_{1, 0.98, 0.98, 1};
inline constexpr Color _M_IRON_GRAY_{0.38, 0.36, 0.34, 1};
inline constexpr Color _M_SAND_BEIGE_{0.9, 0.76, 0.76, 1};
inline constexpr Color _M_ROSY_BROWN_{0.74, 0.56, 0.56, 1};
inline constexpr Color _M_LIGHT_CORAL_{0.94, 0.5, 0.5, 1};
inline constexpr Color _M_INDIAN_RED_{0.8, 0.36, 0.36, 1};
// The colours from here on are written in hex and rounded to two decimals, like the fractions
// typed above.
inline constexpr Color _M_COFFEE_ = detail::bytes(0x6f4e37);
inline constexpr Color _M_PAIL_LILAC_ = detail::bytes(0xe6e6fa);
inline constexpr Color _M_CLEMATIS_ = detail::bytes(0x9b5de5);
// Comes out as 0.42, 0.76, 0.29. _xw_4_2 is written with the same hex digits but goes through
// Color::hex, and is a separate object.
inline constexpr Color _M_GRASS_GREEN_ = detail::bytes(0x6cc24a);
inline constexpr Color _M_LIGHT_SKY_BLUE_ = detail::bytes(0x87cefa);
inline constexpr Color _M_NAVAJO_WHITE_ = detail::bytes(0xffdead);

// Follows the order of the extended name table. These colours are reached by pointer or by
// variable, not by word: "coffee" gives null from colorOfWord.
inline constexpr std::array<const Color*, 21> more_allColors = {
    &_M_BLACK_,       &_M_DIMGRAY_,        &_M_GRAY_,        &_M_DARK_GRAY_, &_M_SILVER_,     &_M_LIGHT_GRAY_,
    &_M_GAINSBORO_,   &_M_WHITE_SMOKE_,    &_M_WHITE_,       &_M_SNOW_,      &_M_IRON_GRAY_,  &_M_SAND_BEIGE_,
    &_M_ROSY_BROWN_,  &_M_LIGHT_CORAL_,    &_M_INDIAN_RED_,  &_M_COFFEE_,    &_M_PAIL_LILAC_, &_M_CLEMATIS_,
    &_M_GRASS_GREEN_, &_M_LIGHT_SKY_BLUE_, &_M_NAVAJO_WHITE_};

// The name of an extended colour, by identity ("DIMGRAY" for `_M_DIMGRAY_`); empty for any other object.
std::string_view more_colorName(const Color& color);

// The app's colour families.
inline constexpr Color _My_1_1_ = Color::hex(0x1a858c);
inline constexpr Color _My_1_2_ = Color::hex(0x126168);
inline constexpr Color _My_1_3_ = Color::hex(0x7cc8f0);
inline constexpr Color _My_1_4_ = Color::hex(0xe8f6fb);
inline constexpr Color _My_1_B_ = Color::hex(0x1e6fb0);
inline constexpr Color _My_1_G_ = Color::hex(0x2f7d32);
// The same hex value is written again for _xw_r1 and _WORD_COLOR_3_. They are independent
// constants, so a change here does not reach those two.
inline constexpr Color _My_1_R_ = Color::hex(0xef476f);
inline constexpr Color _My_1_R2_ = Color::hex(0xc9304f);
// Repeated as _xw_4_3; likewise _My_Y1_ as _xw_y1, _My_1_3_ as _xw_5_2 and _My_1_1_ as
// _WORD_COLOR_2_. Colours meant to stay equal have to be changed together.
inline constexpr Color _My_G1_ = Color::hex(0x4a9a34);
inline constexpr Color _My_Y1_ = Color::hex(0xffd23f);
inline constexpr Color _xw_1_1 = Color::hex(0xfff4d6);
inline constexpr Color _xw_1_2 = Color::hex(0xc2410c);
inline constexpr Color _xw_1_3 = Color::hex(0x9a3412);
inline constexpr Color _xw_2_3 = Color::hex(0x8c5e3c);
inline constexpr Color _xw_3_2 = Color::hex(0xff8fab);
inline constexpr Color _xw_3_3 = Color::hex(0xe76f92);
inline constexpr Color _xw_4_1 = Color::hex(0xe4f5da);
inline constexpr Color _xw_4_2 = Color::hex(0x6cc24a);
inline constexpr Color _xw_4_3 = Color::hex(0x4a9a34);
inline constexpr Color _xw_5_1 = Color::hex(0xe0f1fb);
inline constexpr Color _xw_5_2 = Color::hex(0x7cc8f0);
inline constexpr Color _xw_5_3 = Color::hex(0x4fa6d8);
inline constexpr Color _xw_6_3 = Color::hex(0x7540b8);
inline constexpr Color _xw_7_2 = Color::hex(0xff9f43);
inline constexpr Color _xw_7_3 = Color::hex(0xe67e22);
inline constexpr Color _xw_b1 = Color::hex(0x2b3a67);
inline constexpr Color _xw_b1_3 = Color::hex(0x1c2747);
inline constexpr Color _xw_b2_1 = Color::hex(0xdfe6ee);
inline constexpr Color _xw_b2_3 = Color::hex(0x7d8894);
inline constexpr Color _xw_g1 = Color::hex(0x2e8b57);
inline constexpr Color _xw_r1 = Color::hex(0xef476f);
inline constexpr Color _xw_y1 = Color::hex(0xffd23f);
// Four separate constants without a list of their own; code that uses them names them directly.
inline constexpr Color _WORD_COLOR_1_ = Color::hex(0x3d3a4b);
inline constexpr Color _WORD_COLOR_2_ = Color::hex(0x1a858c);
inline constexpr Color _WORD_COLOR_3_ = Color::hex(0xef476f);
inline constexpr Color _WORD_COLOR_4_ = Color::hex(0xffffff);

// Short names of the same objects.
inline constexpr const Color& _T_ = _TRANSPARENT_;
// References keep the address of the colour they stand for, so colorName(_W_) gives "WHITE".
// Declared as plain Color values they would be copies, and the lookup would give an empty name.
inline constexpr const Color& _W_ = _WHITE_;
inline constexpr const Color& _S_ = _SILVER_;
inline constexpr const Color& _D_ = _DARKGREY_;
inline constexpr const Color& _D2_ = _DARKERGREY_;
inline constexpr const Color& _K_ = _BLACK_;
inline constexpr const Color& _R_ = _RED_;
inline constexpr const Color& _G_ = _GREEN_;
inline constexpr const Color& _B_ = _BLUE_;
inline constexpr const Color& _C_ = _CYAN_;
inline constexpr const Color& _Y_ = _YELLOW_;
inline constexpr const Color& _O_ = _ORANGE_;
inline constexpr const Color& _I_ = _INDIGO_;
inline constexpr const Color& _P_ = _PURPLE_;
inline constexpr const Color& _P2_ = _PINK_;
// Refers to an extended colour although it lacks the "_M_", so more_colorName knows it and
// colorName does not.
inline constexpr const Color& _COFFEE_ = _M_COFFEE_;

}  // namespace qox
