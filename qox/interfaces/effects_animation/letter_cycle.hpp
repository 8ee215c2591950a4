#pragma once

#include <string>
#include <vector>

#include "qox/qox.hpp"

namespace qox {

// A row of short texts that grows letter by letter, shown one at a time in turn for ever: by default the snore of a
// sleeping figure, "z z Z Z".
struct LetterCycleOptions {
  std::vector<std::string> t_text = {"z", "z", "Z", "Z"};
  Font font = Font::Bold;
  double pixelSize = 64;  // Diagonal of the first letter.
  double addRate = 1.2;   // Each letter this many times the one before.
  double gapPixel = 15;   // After each letter's half diagonal; negative tightens the row.
  double angle = 0;       // Compass direction of the row from the origin.
  double textRotation = 0;
  std::vector<Color> t_color;  // Letter i takes colour i, or a random one past the list.
  bool isRandomColor = false;  // Every letter a random colour of the list.
};

struct LetterCyclePlay {
  Millis time = 600ms;  // Each letter's turn.
  Tag tag;              // Of the cycle's timer; by default the row.
};

// The row, centred where it is placed, every letter shown and nothing running until `fun_animPlay`. It belongs to
// whoever inserts it.
class LetterCycle : public Widget {
 public:
  explicit LetterCycle(const LetterCycleOptions& options);

  void fun_animPlay(LetterCyclePlay play = {});  // Starts the cycle afresh: nothing shows for one turn.
  void fun_animStop();                           // Hides every letter and stops.

  int playAnimIndex() const { return playAnimIndex_; }

 private:
  int playAnimIndex_ = 0;
  Timer tH_anim;
};

Ref<LetterCycle> effect_anim_text_1(const LetterCycleOptions& options = {});

// Shows or hides child `index` (from 1) of the group; nothing when there is no such child.
void fun_setIndexVisible(Group group, int index, bool isVisible);

}  // namespace qox
