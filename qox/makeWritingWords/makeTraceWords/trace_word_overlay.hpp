#pragma once

#include <functional>
#include <string>

#include "qox/globals/word_picture.hpp"
#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "qox/makeWritingWords/makeTraceWords/trace_alphabet_board.hpp"

namespace qox {

// The tag of every overlay's next-letter timer: cancelling it stops any overlay from going on.
inline constexpr std::string_view kTraceWordTag = "mMakeTraceWord";

struct TraceWordOptions {
  std::string word = "apple";    // Letters, spaces and hyphens, beginning with a letter.
  int wordMode = 2;              // 1 to 5: how much help each letter's board gives.
  std::string paintImgPathName;  // Stamp of every letter board; empty: each board's own.
  bool isShowClose = true;
  Callback onComplete;  // After the whole word.
  Callback onClose;
  // The word's picture: the library has no words of its own, so the app hands in its catalogue's. None shows no
  // picture, nor does a picture marked `isNoImg`.
  std::function<WordPicture(std::string_view word)> wordPicture;
};

// A full-screen overlay on which a child traces a word letter by letter, one tracing board at a time. It stands on
// the screen's centre; its close button stays above every board.
class TraceWordOverlay : public Widget {
 public:
  explicit TraceWordOverlay(TraceWordOptions options);

  int position() const { return position_; }                       // Of the letter being traced, from 1.
  const Ref<TraceAlphabetBoard>& board() const { return board_; }  // Empty between letters and once done.
  const GlyphWord& glyphWord() const { return glyph_; }
  Shape picture() const { return picture_; }
  Shape img_x() const { return close_; }

 private:
  struct Mode {
    int boardMode;
    bool isEndEffect;
    Millis delay;
    bool isOpening;  // Voice and preview.
    bool isArrowPermanentShow;
    bool isLetterSpoken;
  };
  static Mode modeOf(int wordMode);

  void speakAndPulse(Object pulsed) const;
  void colour();
  void startBoard();
  void onLetterDone();
  void next();
  void close();

  TraceWordOptions options_;
  Mode mode_;
  int position_ = 1;
  Shape picture_;
  GlyphWord glyph_;
  Group boards_;  // Below the close button.
  Ref<TraceAlphabetBoard> board_;
  Shape close_;
};

Ref<TraceWordOverlay> makeTraceWord(TraceWordOptions options = {});

}  // namespace qox
