#pragma once

#include <optional>
#include <vector>

#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "src/frame/scene_frame.hpp"
#include "src/unit/picture_choice.hpp"
#include "src/unit/u_01_05_0106_spell_reveal/spell_reveal.hpp"

namespace app {

// A picture hidden under a disc of blocks, seen through a round window over a city: the child spells its word one
// letter at a time among a few choices, and every wrong letter knocks a batch of blocks away. A finished word clears
// the rest, is spoken, pays a coin and is counted as heard; the arrow brings the next word. Planets, a balloon and a
// flying saucer drift round the window and name themselves when tapped.
class SpellToReveal final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.unit.u_01_05_0106";

  explicit SpellToReveal(const SceneParams& params);

 private:
  void fun_buildContent();
  void fun_makeSpaceDecor();
  void fun_makeQuestion();
  void fun_makeWordPicture(const std::string& word);
  void fun_layBlocks();
  void fun_makeWordBox(const std::string& word);
  void fun_makeLetterChoices();
  void fun_dropBlocks(const std::vector<int>& fallen);
  bool onChoiceTouched(Group choice, int index, const TouchEvent& touch);
  void wordFinished();
  void onNextTouched();
  void onLeaving() override;

  std::optional<unit::spell_reveal::SpellReveal> game_;  // Absent when the word catalogue could not be read.
  unit::WordPictureMap pictures_;
  bool wordSpeaks_ = false;  // Once the word is finished, its box and its picture say it.
  Shape img_question_;
  Shape img_next_;
  Group g_word_box_;
  GlyphWord word_;
  std::vector<Shape> blocks_;  // By disc cell.
  std::vector<Group> t_g_btn_letter_;
  Group planets_;
  int planet_ = 0;
  Timer make_q_, changePlanetImg_;
};

}  // namespace app
