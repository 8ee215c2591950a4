#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/particles/emitter.hpp"
#include "qox/display/mScrollView.hpp"
#include "src/frame/scene_frame.hpp"
#include "src/unit/picture_choice.hpp"
#include "src/unit/u_01_05_0107_beach_words/beach_words.hpp"

namespace app {

// A beach with a boardwalk, and above it the picture of a word that the child builds again: letter tiles tapped in
// spelling order under the letters shown (easy) or hidden (hard), or the word among four buttons (normal). A solved
// word is counted as heard and paid in gold; every sixth payment the sea celebrates. A penguin then brings the next
// word, for as long as the child stays. Ships, fish, shells and animals say their names when tapped, over the waves.
class BeachWordBuilder final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.unit.u_01_05_0107";
  static constexpr int kMusicChannel = 2;

  explicit BeachWordBuilder(const SceneParams& params);

  void didHide() override;

 private:
  struct WordButton {
    Group view;
    bool isTouch = false;
  };

  // The scenery and everything on it that moves or speaks by itself.
  void buildBackgrounds();
  void buildBoardwalk();
  void buildBeachLife();
  void buildFountains();
  void swell(Object sea, double restY, Millis pauseFirst);
  void fireFountains();

  // One word: its card, then its answer area for the level in force.
  void fun_newBeachWord();
  void fun_makeAnswerArea();
  void makeAnswerRow(const unit::beach_words::AnswerArea& area);
  void makeTileStrip(const unit::beach_words::AnswerArea& area);
  void makeWordButtons(const unit::beach_words::AnswerArea& area);
  void removeAnswerArea();
  void pointArrowAt(int slot);
  void flashArrow();
  void onTileTapped();
  void onWordButtonTouched(std::size_t index, const TouchEvent& touch);
  void speakWord();

  // A solved word: the word record, then the gold and a celebration, then the penguin.
  void fun_payWord();
  void fun_makeNextPenguin();
  void bob(Group penguin, double restY, bool down);
  void fun_seaParade(int creatures);
  void fun_seaCelebration(int characters);
  void imageFireworks(int bursts);

  void fun_audioPlayBGM();

  std::optional<unit::beach_words::BeachWords> rules_;  // Absent when the word catalogue could not be read.
  unit::WordPictureMap pictures_;
  bool isBgmStop_ = false;
  int bgm_channel_ = 0;

  std::array<Emitter, 2> fountains_;
  Group g_img_question_;
  Shape img_question_;
  Group g_answer_;
  std::vector<Text> letters_;  // The answer row's letter of each position, from the first.
  Shape img_arrow_;
  Ref<ScrollView> sv_word_;
  std::vector<char> tileLetters_;  // The strip's children after the spacer, by their order there.
  std::vector<WordButton> t_g_btn_word_;
};

}  // namespace app
