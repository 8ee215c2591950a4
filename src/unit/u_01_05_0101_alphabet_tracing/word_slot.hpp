#pragma once

#include "src/names.hpp"
#include "src/unit/picture_choice.hpp"

namespace app::unit::alphabet_tracing {

// One of the three pictures of words that start with the letter, at the board's sides. Tapped, it can come to the
// middle at twice its size with a close mark; the scene decides when. At rest it stands as near its place as the
// room beside the board lets it, shrunk where a picture is wider than that room, so that it stays whole on the screen
// and clear of the buttons.
class WordSlot : public Widget {
 public:
  // The stretch of x that the picture may fill at rest.
  struct Room {
    double left, right;
  };

  WordSlot(Vec2 rest, Vec2 off, int order, std::function<void(WordSlot&, const TouchEvent&)> onTouched,
           Callback onClosed, Room room);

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
  Vec2 place_, rest_, off_;
  Room room_;
  Millis delay_;
  double restScale_ = 1;
};

}  // namespace app::unit::alphabet_tracing
