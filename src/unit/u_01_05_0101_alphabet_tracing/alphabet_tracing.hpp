#pragma once

#include <array>
#include <optional>

#include "qox/interfaces/share_interface_api/autoplay_button.hpp"
#include "qox/makeWritingWords/makeTraceWords/trace_alphabet_board.hpp"
#include "src/frame/scene_frame.hpp"
#include "src/unit/u_01_05_0101_alphabet_tracing/case_panel.hpp"
#include "src/unit/u_01_05_0101_alphabet_tracing/side_button.hpp"
#include "src/unit/u_01_05_0101_alphabet_tracing/tracing_board.hpp"
#include "src/unit/u_01_05_0101_alphabet_tracing/word_panel.hpp"
#include "src/unit/u_01_05_0101_alphabet_tracing/word_slot.hpp"

namespace app {

// Where a child learns to write the alphabet: a board of 26 tiles, and for a tapped one a tracing board with its
// modes, arrows to the neighbouring letters and pictures of words that start with it. Autoplay traces the alphabet
// by itself. A letter the child traced pays a coin and counts as heard and written.
class AlphabetTracing final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.unit.u_01_05_0101";

  explicit AlphabetTracing(const SceneParams& params);

 private:
  using BoardRequest = unit::alphabet_tracing::BoardRequest;
  struct Tile {
    Group view;
    Shape upper, lower;
    Vec2 board, away;  // On the tile board, and swirled off it in the letter view.
  };

  void fun_buildContent();
  void buildTiles();
  void buildSideButtons();
  void buildWordPictures();

  void fun_touchBegan_alphabet(int letter);
  void openLetter(const BoardRequest& board);
  void fun_buildTraceBoard(const BoardRequest& board);
  void removeTraceBoard();
  void fun_onLetterTraced(const BoardRequest& board);
  void celebrateLetter(int mode);
  void fun_touchBegan_abcType(int mode);
  void fun_touchBegan_btn_perviousAndNext(int arrow);
  void onCaseTouched();
  void onAutoplayTouched();
  void fun_openCurrentLetter();
  void showCase();
  bool backStaysHere() override;

  void fun_wordImageShowOutIn();
  void fun_wordImageShowOut();
  void onWordSlotTouched(unit::alphabet_tracing::WordSlot& slot);

  unit::alphabet_tracing::TracingBoard rules_;
  std::optional<unit::LetterWords> words_;
  unit::WordPictureMap pictures_;
  std::array<Tile, 26> tiles_;
  std::array<Ref<unit::alphabet_tracing::SideButton>, 3> modeButtons_;
  std::array<Ref<unit::alphabet_tracing::SideButton>, 2> arrows_;
  Ref<unit::alphabet_tracing::CasePanel> casePanel_;
  Ref<AutoplayButton> autoplayButton_;
  std::array<Ref<unit::alphabet_tracing::WordSlot>, 3> wordSlots_;
  Ref<unit::alphabet_tracing::WordPanel> wordPanel_;
  Ref<TraceAlphabetBoard> g_word_;  // The tracing board, exactly while the letter view is open.
  Timer autoPlay_;
};

}  // namespace app
