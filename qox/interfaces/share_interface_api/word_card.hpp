#pragma once

#include <functional>
#include <optional>
#include <string>

#include "qox/globals/var.hpp"
#include "qox/globals/word_picture.hpp"
#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "qox/interfaces/share_interface_api/modal_panel.hpp"

namespace qox {

struct WordCardOptions {
  std::string word = "No";
  std::optional<double> x;  // The card's centre; the screen's without them.
  std::optional<double> y;
  Tag tag;                                 // Of the card's timers and effects; the card's own without one.
  std::optional<std::string> imgPathName;  // The word catalogue's picture of the word without it.
  double imgPixelSize = 384;
  Vec2 img{0, -160};
  std::optional<Color> imgFillColor;
  std::function<void(Object picture, Tag tag)> imgOpenAnim;  // A rock of the picture without it.
  Callback fun_touchBegan_img;                               // After the picture or the word was tapped.
  Vec2 g_word{0, 80};
  Callback fun_onComplete_letterPlay;  // A spelling has ended.
  std::string img_xPathName = std::string(qoxImgPath) + "x_.png";
  Vec2 img_x{420, -210};
  double img_xPixelSize = 128;
  Callback fun_touchBegan_img_x;  // After the card has removed itself.
};

// One English word with its picture over the screen: the picture says the word, the word spells itself letter by
// letter and then says itself, and the close mark takes the card away.
class WordCard : public ModalPanel {
 public:
  explicit WordCard(WordCardOptions options);

  Shape img_() const { return picture_; }
  const GlyphWord& g_word() const { return word_; }
  Shape img_x() const { return close_; }

 private:
  void openAnimation() const;
  void spell();

  WordCardOptions options_;
  Shape picture_;
  GlyphWord word_;
  Shape close_;
};

Ref<WordCard> sia_make_imgWordView(WordCardOptions options);

// Where a card given no picture path finds its word's picture. The library has no words of its own: the app hands in
// its word catalogue's lookup when it loads the catalogue, and an empty one hands the lookup back.
using WordPictureLookup = std::function<WordPicture(std::string_view word)>;
void setWordCardPictures(WordPictureLookup lookup);

// Without a catalogue, the library alone: "images/share/<key>_.png" with "_" for each space and hyphen, or the
// placeholder dog when there is no such file.
std::string wordPicturePath(std::string_view word);

}  // namespace qox
