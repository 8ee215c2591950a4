#pragma once

#include "src/names.hpp"
#include "src/unit/picture_choice.hpp"

namespace app::unit::alphabet_tracing {

// One of the three pictures of words that start with the letter, at the board's sides. Tapped, it can come to the
// middle at twice its size with a close mark; the scene decides when. At rest it is shown at `restScale`, smaller
// where the margin beside the board is narrow, so that it stays whole on the screen.
class WordSlot : public Widget {
 public:
  WordSlot(Vec2 rest, Vec2 off, int order, std::function<void(WordSlot&, const TouchEvent&)> onTouched,
           Callback onClosed, double restScale = 1);

  void fun_imgFill(const std::string& word, const PictureChoice& picture);
  void fun_goIn();
  void fun_goOut();
  void fun_centerShow(Vec2 middle);
  void fun_backToInit();

  const std::string& word() const { return word_; }
  bool isCenterShow = false;

 private:
  Group content_;
  Shape circle_, close_;
  std::string word_;
  Vec2 rest_, off_;
  Millis delay_;
  double restScale_;
};

}  // namespace app::unit::alphabet_tracing
