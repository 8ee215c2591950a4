#include "src/scene_fablewicks/record_page.hpp"

#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/share_interface_api/glyph_number.hpp"
#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "src/list/englishWordList_v1.hpp"

namespace app {
namespace {

// A touch speaks the word, louder for two copies, and lets the touch go on to the pager.
void speaksWhenTouched(Object object, const std::string& word) {
  object.onTouch([object, word](const TouchEvent& touch) {
    if (touch.began()) {
      f_audioPlayWords(word);
      f_audioPlayWords(word);
      click_effect_2(object);
    }
    return kPassOn;
  });
}

// An icon, a times sign and the count, which shows at most 999. The icon stands clear of the book's left arrow.
void countRow(Group page, std::string_view icon, long long count, double y) {
  constexpr double kIconX = -300;
  newImage(page, fmt::format("{}{}", imagesPath, icon)).scaled(-0.5, 0.5).at(kIconX, y);
  newImage(page, std::string(imagesPath) + "x_16.png").scaled(0.2).at(kIconX + 108, y);
  make<GlyphNumber>(
      page,
      GlyphNumberOptions{.value = static_cast<double>(count), .scale = 0.39, .style = 3, .spacing = 6, .maximum = 999})
      .at(kIconX + 258, y);
}

}  // namespace

Group newRecordPage() {
  const Group page = newAnchoredGroup(stage());
  newRoundedRect(page, 900, 640, 30).tinted(Color{0.9, 0.6, 0.3, 0.6});
  return page;
}

Group fillRecordPage(Group page, const std::string& word, const WordRecord::Counts& counts) {
  page = newGroup(page);

  const GlyphWord glyphs = page.insert(sia_make_words(word));
  glyphs.setPosition(0, -195);
  glyphs.setFillColor(Color{0, 0.6, 0.9, 1});
  if (glyphs.width() > 600) f_objScaleToPixelSize(glyphs, 600);
  // The pager shows the page's middle 560; a word whose tall letters would reach past its top is shrunk about its
  // foot, which stays where it was, clear of the counts below.
  constexpr double kShownTop = -280 + 10;
  const double height = glyphs.scaledSize().y, foot = -195 + height / 2;
  if (foot - height < kShownTop) {
    glyphs.setScale(glyphs.xScale() * (foot - kShownTop) / height);
    glyphs.setPosition(0, (foot + kShownTop) / 2);
  }
  speaksWhenTouched(glyphs, word);

  if (counts.sound && counts.write) {
    countRow(page, "speaker_5.png", *counts.sound, -60);
    countRow(page, "write_1.png", *counts.write, 132);
  } else if (counts.sound || counts.write) {
    countRow(page, counts.sound ? "speaker_5.png" : "write_1.png", counts.sound ? *counts.sound : *counts.write, 30);
  }

  const Shape picture = page.insert(Shape(words::englishWordList().fun_getWordImage(word))).at(256, 64);
  f_objScaleToPixelSize(picture, 256);
  speaksWhenTouched(picture, word);
  return page;
}

}  // namespace app
