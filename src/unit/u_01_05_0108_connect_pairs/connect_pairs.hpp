#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "qox/interfaces/share_interface_api/multi_select_panel.hpp"
#include "qox/interfaces/share_interface_api/word_card.hpp"
#include "src/frame/scene_frame.hpp"
#include "src/unit/picture_choice.hpp"
#include "src/unit/u_01_05_0108_connect_pairs/board.hpp"

namespace app {

// Connect the pairs on a theatre stage: the child picks word categories before the closed curtain, the curtain opens
// and 24 picture cards fall into a block of four rows by six. Two cards of the same word connect when a path with at
// most two turns over empty cells joins them: the word is said, counted as heard, shown on a word card, and a copy of
// its picture runs along the path to a scale of notes and pays two gold. A cleared board pays eighteen more,
// celebrates and deals the next one. After fifteen seconds without a pair, hearts mark a pair still on the board.
class ConnectPairs final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.unit.u_01_05_0108";

  explicit ConnectPairs(const SceneParams& params);

  void willHide() override;

 private:
  using Cell = unit::connect_pairs::Cell;
  using Grid = unit::connect_pairs::Grid;

  struct CardView {
    Group view;  // A card, or an invisible empty cell.
    Shape frame;
    std::string picturePath;  // The word's picture, which the connect animation copies.
    std::optional<Color> tint;
    Timer frameOff;
  };

  void fun_buildContent();
  void fun_makeStageCurtain();
  void fun_showPicker();
  void fun_stageCurtain_open();
  void fun_initCardData(const std::vector<std::string>& labels);

  void fun_beganGame();
  CardView fun_makeCard(Cell cell, char mark);
  void fun_dealCards();
  void fun_onCardTouched(Cell cell);
  void fun_pairMiss(Cell first, Cell second);
  void fun_pairCorrect(const unit::connect_pairs::Touch& pair);
  void fun_showImgWord(const unit::connect_pairs::Touch& pair);
  void fun_pairCorrectConnect(const unit::connect_pairs::Touch& pair);
  void fun_onCompleteConnect(char mark);
  void fun_onCompleteAllConnect();
  void fun_sendCoin(int coins);
  void fun_stopConnectRuns();
  void onLeaving() override { fun_stopConnectRuns(); }

  void fun_promptPairCorrect();
  void fun_showHearts(Vec2 at);

  CardView& card(Cell cell) { return cells_[cell.row - 1][cell.column - 1]; }
  Vec2 cellPoint(Cell cell) const;
  double dropClearOfBackButton() const;

  double boardDrop_ = 0;

  unit::WordPictureMap cataloguePictures_;
  unit::WordPictureMap pictures_;  // The catalogue's, with this lesson's own body and family pictures over it.
  bool colorsPicked_ = false;      // Colour words are then drawn as tinted paint blobs.
  std::optional<unit::connect_pairs::Board> board_;
  bool isShowWord_ = true;
  std::array<std::array<CardView, Grid::kColumns>, Grid::kRows> cells_;
  int landed_ = 0;
  Timer landingPoll_;
  Timer hintCountdown_;
  std::vector<Object> connectRuns_;  // The pictures and trails of the runs still going or flashing.

  Shape curtainLeft_, curtainRight_, valance_;
  Ref<MultiSelectPanel> picker_;
};

}  // namespace app
