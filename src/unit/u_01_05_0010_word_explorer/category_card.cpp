/*
 * Stacks a coloured base, a cover and a plate with the category's key into one group for the
 * strip. The plate is sized from the drawn word, so long and short keys both get a fitting one.
 */
#include "src/unit/u_01_05_0010_word_explorer/category_card.hpp"

#include <array>
#include <cmath>

#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/share_interface_api/glyph_word.hpp"

namespace app::unit::word_explorer {
namespace {

// Pointers, so that each colour is read from the palette when a card is made. Index 9 takes the
// first colour again.
const std::array<const Color*, 9> kCardColours = {&_xw_6_3, &_xw_3_2, &_xw_3_3, &_xw_4_1, &_xw_4_2,
                                                  &_xw_4_3, &_xw_5_1, &_xw_5_2, &_xw_5_3};

}  // namespace

Group categoryCard(const Category& category, int index, std::function<void()> touched) {
  Group card = newAnchoredGroup(stage());
  newRoundedRect(card, kCardWidth, 420, 90).tinted(*kCardColours[static_cast<std::size_t>(index) % 9]);
  Shape cover = newRoundedRect(card, kCardWidth, 300, 90).at(0, 15);
  cover.setFill(ImageFill{std::string(imagesPath) + std::string(category.cover)});
  qox::GlyphWord word = qox::sia_make_words(category.key);
  const Bounds box = word.contentBounds();
  // Limits the word's diagonal to 270 and never enlarges it: a box of 400 by 300 has a diagonal of
  // 500 and is scaled by 0.54.
  const double scale = std::min(1.0, 270 / std::hypot(box.width(), box.height()));
  const double plateW = 1.1 * box.width() * scale, plateH = 1.3 * box.height() * scale;
  // The plate's top stands a little above the card's, like a tab, over the band the cover leaves free.
  const double y = -240 + plateH / 2;
  newRoundedRect(card, plateW, plateH, 15).tinted({0, 0, 0, 0.3}).at(0, y);
  card.insert(word).scaled(scale).at(0, y);
  card.onTouch([touched = std::move(touched)](const TouchEvent& touch) {
    if (touch.began()) touched();
    return !kConsume;
  });
  return card;
}

}  // namespace app::unit::word_explorer
