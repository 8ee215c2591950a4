#include "qox/interfaces/share_interface_api/play_word_letter.hpp"

#include <cctype>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/storage/word_record.hpp"

namespace qox {

void sia_playWordLetter(const PlayWordLetterOptions& options) {
  const GlyphWord& word = options.target;
  if (!word || word.t_g_letter.empty()) return;
  timer::cancel(options.tag);
  const int count = static_cast<int>(word.t_g_letter.size());
  for (int i = 0; i < count; ++i) {
    // The timers belong to the word, so a reading dies with it; the tag is the screen's, to stop it early.
    word.after(
        options.intervalTime * i,
        [word, options, i, count] {
          // A space or a hyphen has no voice of its own: it gets the tap sound.
          const std::string& letter = word.t_g_letter[i].letter;
          if (letter.size() == 1 && std::isalpha(static_cast<unsigned char>(letter[0]))) {
            f_audioPlayLetter(letter, kVoice, 2);
          } else {
            f_audioPlay();
          }
          word.setFillColor(_W_);
          word.t_g_letter[i].setFillColor(options.letterColor);
          if (options.onEach) options.onEach();
          if (i + 1 < count) return;
          word.after(
              1000ms,
              [word, options] {
                fst_setEnglishWordRecord(kWordRecordFile, word.words, RecordKind::Sound);
                f_audioPlayWords(word.words, kVoice, 2);
                word.setFillColor(_W_);
                if (options.onComplete) options.onComplete();
              },
              options.tag);
        },
        options.tag);
  }
}

}  // namespace qox
