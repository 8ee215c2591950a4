#pragma once

#include <array>
#include <vector>

#include "qox/display/mScrollView.hpp"
#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "src/unit/u_01_05_0010_word_explorer/explorer_view.hpp"
#include "src/unit/u_01_05_0010_word_explorer/letter_words.hpp"

namespace app::unit::word_explorer {

// The alphabet: a column of the 26 capitals and, for the chosen letter, four pictures of words that begin with it.
// A picture opens a detail over the screen with the word written out, to spell, trace or close.
class LetterView final : public ExplorerView {
 public:
  explicit LetterView(ViewHost host);

  // The letter walk: each letter's four words opened, spelled and closed in turn, Z followed by A.
  void startWalk() override;
  void walkStopped() override;
  bool closeDetail() override;

 private:
  struct LetterCard {
    Group card;
    Shape rect_bg;
  };
  struct PictureCard {
    Group card;
    std::string word;
    std::string imgPathName;
    const Color* fillColor = nullptr;
  };

  void fun_sv_leftArea_touchTarget();
  void showLetter(int letter);
  void fun_show_imgAndWord(int index);
  void fun_g_word_touchBegan();
  void fun_x_touchBegan();
  void letterStep();
  void pictureStep();

  LetterRows rows_ = letterWords();
  Ref<qox::ScrollView> sv_leftArea_;
  std::vector<Object> left_children_;
  std::vector<LetterCard> letters_;
  Group g_rightArea_;
  std::vector<PictureCard> t_g_imgWord_;
  int currentAlphabetIndex_ = 1;
  int currentImgWordIndex_ = 1;
  Group g_imgAndWord_;
  qox::GlyphWord g_word_;
  Callback fun_onComplete_letterPlay_;
};

}  // namespace app::unit::word_explorer
