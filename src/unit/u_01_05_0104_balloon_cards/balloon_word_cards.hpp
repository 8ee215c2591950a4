#pragma once

#include <optional>

#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "src/frame/scene_frame.hpp"
#include "src/unit/picture_choice.hpp"
#include "src/unit/u_01_05_0104_balloon_cards/balloon_cards.hpp"

namespace app {

// All 26 letters float up on balloons into the evening sky. Bursting one opens a card for a word of its letter: the
// picture flies in, the word's letters follow one by one, each spoken, and then the whole word. Closing the card
// lets the next balloon be burst; after the last, big fireworks and a new sky of balloons.
class BalloonWordCards final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.unit.u_01_05_0104";

  explicit BalloonWordCards(const SceneParams& params);

 private:
  // Made once and shown again for every burst; only the picture and the word change.
  struct WordCard {
    Group view;
    Shape dim;  // Swallows every touch under an open card.
    Shape close;
    Shape obj_img;
    GlyphWord g_words;
    std::vector<Vec2> inWord;          // Each letter's place in the word, while the letters fly in on their own.
    std::string word;                  // In key form.
    bool isShowOK = false;             // The close button works.
    bool isImgTouchAudioPlay = false;  // The picture speaks when tapped.
    bool isWordWhole = false;          // Its letters are back in the word, which speaks when tapped.
    Timer tH_voice;                    // The whole word, 600 ms after its last letter.
  };

  void fun_buildContent();
  void fun_makeBalloonWordCard();
  void fun_make_q();
  void fun_makeBalloon(const unit::balloon_cards::FloatingBalloon& floating, int index);
  void onBalloonTouched(Group balloon, int letter, const TouchEvent& touch);
  void fun_show(const std::string& word);
  void fun_showPicture();
  void fun_showWord();
  void onWordLanded();
  void speakWord() const;
  void fun_close();
  void onLeaving() override { make_q_.cancel(); }

  std::optional<unit::balloon_cards::BalloonCards> game_;  // Absent when the word catalogue could not be read.
  unit::WordPictureMap pictures_;
  WordCard card_;
  Timer make_q_;
  int arrived_ = 0;  // Balloons of the rising round that have reached their places.
};

}  // namespace app
