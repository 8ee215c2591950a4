#include "tools/baker/glyph_looks.hpp"

#include <array>

namespace baker {
namespace {

constexpr Tone hex(unsigned rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// Palette tones: each hue's body and its shade.
constexpr Tone kCloud = hex(0xffffff), kCloudShade = hex(0xdfe6ee);
constexpr Tone kSun = hex(0xffd23f), kSunShade = hex(0xf2a81d), kOrangeShade = hex(0xe67e22);
constexpr Tone kLeaf = hex(0x6cc24a), kLeafShade = hex(0x4a9a34);
constexpr Tone kSea = hex(0x2f9fd0), kSeaShade = hex(0x1f7cb0);
constexpr Tone kInk = hex(0x3d3a4b);

// Not the teal: the panels behind letters are teal.
const std::vector<GlyphLook::Colours> kRainbow{
    {hex(0xef476f), hex(0xc9304f)},  // berry
    {hex(0xff9f43), kOrangeShade},   // orange
    {kSun, kSunShade},               // sun
    {kLeaf, kLeafShade},             // leaf
    {kSea, kSeaShade},               // sea
    {hex(0x9b5de5), hex(0x7540b8)},  // plum
    {hex(0xff8fab), hex(0xe76f92)},  // rose
};

// White and light grey where the code tints the glyphs; colours of their own where it shows them as they are.
const std::array kLooks{
    // Words, titles and prompts, tinted by the screen: white, standing on a light-grey shadow.
    GlyphLook{.name = "white", .colours = {{kCloud, kCloudShade}}, .shade = GlyphLook::Shade::Drop, .shadeSize = 0.04},
    // Tinted counters: white over a light-grey lower band.
    GlyphLook{.name = "frost", .colours = {{kCloud, kCloudShade}}, .shade = GlyphLook::Shade::Split, .shadeSize = 0.4},
    // Letter cards and the "Ready" word: a hue a letter, on a shadow of its shade.
    GlyphLook{.name = "candy", .colours = kRainbow, .shade = GlyphLook::Shade::Drop, .shadeSize = 0.06},
    // Letters and numbers shown as pictures: a hue each, the lower band in its shade, a white rim.
    GlyphLook{.name = "picture", .colours = kRainbow, .shade = GlyphLook::Shade::Split, .shadeSize = 0.42, .rim = 0.05},
    // The welcome title: sunny, edged and shadowed in orange.
    GlyphLook{.name = "sunny",
              .colours = {{kSun, kOrangeShade}},
              .shade = GlyphLook::Shade::Drop,
              .shadeSize = 0.05,
              .outline = kOrangeShade,
              .outlineWidth = 0.05},
    // Gold counts beside the coins.
    GlyphLook{.name = "gold",
              .colours = {{kSun, kSunShade}},
              .shade = GlyphLook::Shade::Split,
              .shadeSize = 0.4,
              .outline = kOrangeShade,
              .outlineWidth = 0.05},
    // The rest countdown over the night: white, edged in sea blue.
    GlyphLook{.name = "outlined",
              .colours = {{kCloud, kSeaShade}},
              .shade = GlyphLook::Shade::Drop,
              .shadeSize = 0.05,
              .outline = kSea,
              .outlineWidth = 0.07},
    // Keys of the grown-ups' pad: dark ink with a white rim, clear on wood and gold.
    GlyphLook{.name = "ink", .colours = {{kInk, kInk}}, .shade = GlyphLook::Shade::Drop, .rim = 0.06},
    // The total clock: leaf green on its shade.
    GlyphLook{.name = "leaf", .colours = {{kLeaf, kLeafShade}}, .shade = GlyphLook::Shade::Drop, .shadeSize = 0.05},
};

}  // namespace

const GlyphLook* glyphLook(std::string_view name) {
  for (const GlyphLook& look : kLooks)
    if (look.name == name) return &look;
  return nullptr;
}

std::vector<std::string_view> glyphLookNames() {
  std::vector<std::string_view> names;
  names.reserve(std::size(kLooks));
  for (const GlyphLook& look : kLooks) names.push_back(look.name);
  return names;
}

}  // namespace baker
