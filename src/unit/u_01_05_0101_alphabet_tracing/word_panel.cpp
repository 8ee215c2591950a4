/*
 * Shows a word on a dark backdrop and reads it aloud on a repeating timer. The key form in word_
 * drives the sounds while the glyphs only take the colours, both by the same index. Showing
 * another word or removing this one cancels the timer first, so a reading cannot run on into
 * changed letters.
 */
#include "src/unit/u_01_05_0101_alphabet_tracing/word_panel.hpp"

#include <algorithm>

#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/storage/word_record.hpp"

namespace app::unit::alphabet_tracing {
namespace {

constexpr int kExtraCopies = 2;

}  // namespace

void WordPanel::fun_showWordLetter(const std::string& word) {
  fun_removeWordLetter();
  word_ = word;
  std::string shown = word;
  // One character for one, so that positions in the shown word still match those in word_.
  std::ranges::replace(shown, '_', ' ');
  shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
  g_words_ = sia_make_words(shown);
  const double width = g_words_.width() + 30;
  const double height = g_words_.height() + 30;
  newRoundedRect(view(), width, height, 0.1 * g_words_.width()).tinted({0, 0, 0, 0.3});
  view().insert(g_words_);
}

void WordPanel::fun_removeWordLetter() {
  playWordSounds_.cancel();
  view().removeChildren();
  g_words_ = {};
  word_.clear();
}

void WordPanel::read() {
  if (word_.empty()) return;
  click_effect_2(view());
  playWordSounds_.cancel();
  // A reading cut short may have left a letter red.
  for (const GlyphLetter& letter : g_words_.t_g_letter) letter.setFillColor(_W_);
  readLetter(0);
  // The first letter is read at once and the runs do the rest: "cat" has its letters at 0, 1 and 2
  // seconds, and the third run, at index 3, says the whole word.
  playWordSounds_ = repeat(kLetterTime, static_cast<int>(word_.size()), [this](int run) {
    const auto index = static_cast<std::size_t>(run);
    if (index > 0 && index - 1 < g_words_.t_g_letter.size()) g_words_.t_g_letter[index - 1].setFillColor(_W_);
    if (index < word_.size()) return readLetter(index);
    f_audioPlayWords(word_, kVoice, kExtraCopies);
    click_effect_1(view(), {.iterations = 1});
    fst_setEnglishWordRecord(kWordRecordFile, word_, RecordKind::Sound);
  });
}

// A "_" has no sound of its own: the tap sound plays in its place.
void WordPanel::readLetter(std::size_t index) {
  if (index < g_words_.t_g_letter.size()) g_words_.t_g_letter[index].setFillColor(_R_);
  f_audioPlayLetter(std::string(1, word_[index]), kVoice, kExtraCopies);
}

}  // namespace app::unit::alphabet_tracing
